/*
 * Works out which actions a selection of profiles allows, without changing anything. ActionsFor()
 * combines the number selected, their kinds and what the manager permits for each record.
 * OffersCurveEditor() judges a single profile by its type text and colour space.
 */
#include "UIPlugins/Resources/Profiles/Rules/SelectionRules.h"

#include <algorithm>

SelectionActions ActionsFor(const ProfilesManager& manager, std::span<const ListedProfile> selection)
{
    using enum enumProfileType;
    // An empty selection must leave here: front() below needs an element, and all_of would answer
    // true for none.
    if (selection.empty())
        return {};

    const auto all = [&](auto holds) { return std::ranges::all_of(selection, holds); };
    const ListedProfile& first = selection.front();
    const bool single = selection.size() == 1;
    const bool editable = single && !manager.IsPressRGBServer() && !first.record->IsNColorants();
    const bool inspectable = all([](const auto& each) {
        return each.kind == RGBSource || each.kind == CMYKSource || each.kind == Output;
    });

    // Comparing needs exactly two profiles but not of one kind: an RGB source and an output
    // profile give kind None and still allow it. One profile that cannot be exported or deleted
    // blocks that action for the whole selection.
    return {
        .kind = all([&](const auto& each) { return each.kind == first.kind; }) ? first.kind : None,
        .settings = single,
        .colorEditor = editable && (first.kind == CMYKSource || first.kind == Output),
        .exporting = all([&](const auto& each) { return manager.CanProfileExport(each.record); }),
        .deleting = all([&](const auto& each) { return manager.CanProfileDelete(each.record); }),
        .offersProfileEditor =
            all([](const auto& each) { return each.record->strType != ProfileTypeText::Simulation; }),
        .profileEditor = editable && first.kind == Output,
        .inspect = single && inspectable,
        .compare = selection.size() == 2 && inspectable,
    };
}

bool OffersCurveEditor(const stProfile& profile, bool pressRGBServer)
{
    const bool hasCurves = profile.strType == ProfileTypeText::Simulation ||
                           (profile.strType == ProfileTypeText::Output && profile.colorSpace == "CMYK");
    return hasCurves && !pressRGBServer;
}
