// services: the game's side of the phone services (the ad placement manager and what routes its
// rewards), built on the interfaces in platform/sdk.
#pragma once
