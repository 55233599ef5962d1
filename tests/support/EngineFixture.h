// A clean engine for every test: no objects, fresh clocks, no scene, seeded random.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Timers.h"

namespace lanehop::test {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() {
        World::DestroyAll();
        GameLoop::ClearSystems();
        GameLoop::ResetCounters();
        SceneManager::ResetForTests();
        Time::Reset();
        Random::InitState(1);
    }
    static void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) GameLoop::RunFrame(dt);
    }
};

}  // namespace lanehop::test
