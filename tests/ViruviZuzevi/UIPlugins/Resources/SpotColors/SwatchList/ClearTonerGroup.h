#pragma once

#include "server/HalvoServer.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"

#include <gtest/gtest.h>

namespace test
{

/// Makes the server one with clear toner and without speciality colours, where the spot-colour page shows
/// the clear-toner view, and puts a clear-toner group holding its own "Clear" above the others.
inline void AddClearTonerGroup(HalvoServer& server)
{
    server.SetCapability(SpotCapability::ClearToner, true);
    server.SetCapability("SpecialityColors", false);
    ASSERT_TRUE(server.ChangeElsewhere([](Store& store) {
        Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
        Json::Value clear;
        clear["id"] = "group-clear";
        clear["name"] = SampleSpotGroup::ClearToner;
        clear["kind"] = SpotDocuments::Kind::ClearToner;
        clear["factory"] = true;
        clear["addColorAllowed"] = true;
        clear["uploadable"] = false;
        clear["count"] = 1;
        document["groups"].insert(0, clear);
        store.Put(SpotDocuments::GroupsKey(false), document);
        store.Put(SpotDocuments::ColoursKey(false, "group-clear"),
                  SpotDocuments::WriteColours({{"Clear", SpotDocuments::EncodeLab({97, 0, 0}), {}, std::nullopt}}));
        return true;
    }));
}

} // namespace test
