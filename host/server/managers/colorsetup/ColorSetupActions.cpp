/*
 * Changes the trapping and halftone settings the way another client would, and adds both edits to
 * the Simulator menu's actions.
 */
#include "server/managers/colorsetup/ColorSetupActions.h"

#include "server/HalvoServer.h"

namespace
{

/// Widens the traps by one pixel, from 0 again after 10.
void WidenTraps(HalvoServer& server)
{
    server.Edit("trapping", [](Json::Value& trapping) {
        // The leading "0" lets std::stoi read an empty text as 0. "10" becomes 11 % 11, which is 0
        // again.
        for (const char* key : {"width", "height"})
            trapping[key] = std::to_string((std::stoi("0" + trapping[key].asString()) + 1) % 11);
    });
}

/// Turns the first screen by 15 degrees.
void TurnFirstScreen(HalvoServer& server)
{
    server.Edit("halftone", [](Json::Value& halftone) {
        // 170 becomes 185 % 180, which is 5.
        for (Json::Value& angle : halftone["screens"][0]["angles"])
            angle = (angle.asInt() + 15) % 180;
    });
}

} // namespace

void AddColorSetupActions(std::vector<SimulatorAction>& actions)
{
    actions.insert(actions.end(), {{"Another Client", "Widen the Traps", WidenTraps},
                                   {"Another Client", "Turn the First Halftone Screen", TurnFirstScreen}});
}
