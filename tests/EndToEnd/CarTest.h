#pragma once

#include "EndToEnd/Car.h"

#include <csignal>

#include <gmock/gmock.h>

namespace e2e {

/// Every test ends with an orderly exit, which is also where a sanitizer's findings show.
class CarTest : public testing::Test {
protected:
    void TearDown() override {
        if (car.program) {
            EXPECT_EQ(car.Stop(SIGTERM), 0) << car.Trace();
        }
    }

    void ShowFullScreen() {
        car.Post(navisim::kShowFull);
        car.AwaitOverlay(kFullScreen);
    }

    /// Throws unless a new temperature reaches the full screen.
    void ExpectVehicleData() {
        ShowFullScreen();
        car.module.SendAll(Climate(8));
        car.CatchUp();
        const navisim::Pixels before = car.Look(kDriverTemperature);
        car.module.SendAll(Climate(19));
        car.AwaitChange(kDriverTemperature, before);
    }

    Car car;
};

} // namespace e2e
