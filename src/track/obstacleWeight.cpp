#include "track/obstacleWeight.h"
