#pragma once

#include "server/Features.h"

#include <vector>

/// Offers the backup switches in the shell's Simulator menu.
void AddBackupActions(std::vector<SimulatorAction>& actions);
