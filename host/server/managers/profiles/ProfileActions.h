#pragma once

#include "server/Features.h"

/// What another client does to a server's profiles, and what happens at its calibration tool and scanner.
void AddProfileActions(std::vector<SimulatorAction>& actions);
