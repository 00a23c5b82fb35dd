#pragma once

#include "server/Features.h"

/// What another client can do to the colour settings, from the Simulator menu.
void AddColorSetupActions(std::vector<SimulatorAction>& actions);
