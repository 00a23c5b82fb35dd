/*
 * Keeps which inks each progressive sheet prints, as five flags a sheet, and shows either the
 * current or the factory set. The two load methods choose the set that GetSheetData() reads from,
 * while SetSheetData() edits the staged copy whichever set is shown. SaveToServer() writes that
 * copy, so loading the factory data does not by itself change what is saved.
 */
#pragma once

#include "server/managers/colorsetup/ColorSetupRules.h"
#include "server/managers/colorsetup/SimulatedSettings.h"

#include <orvane/managers/ProgressivesManager.h>

#include <algorithm>
#include <atomic>

/// Over the document "progressives": {"sheets": [[enabled, cyan, magenta, yellow, black], ...4]}, with its
/// factory values in "progressivesFactory".
class SimulatedProgressives : public SimulatedSettings<ProgressivesManager>
{
public:
    explicit SimulatedProgressives(HalvoServer& server)
        : SimulatedSettings(server, "progressives", "Progressives", SheetsChanged)
    {
    }

    void LoadCurrentData() override
    {
        // Also drops the staged sheets. The flag changes after the read, here and in
        // LoadFactoryData(), so a reader is not sent to a set before it is loaded.
        ReadCurrent();
        m_factoryShown = false;
    }
    void LoadFactoryData() override
    {
        ReadFactory();
        m_factoryShown = true;
    }
    void GetSheetData(int sheet, stProgresSheetInfo& info) const override
    {
        // Sheets are numbered from 1. A number out of range shows the nearest sheet, so 0 reads
        // sheet 1. Staged edits do not show here until they are saved.
        const Json::Value flags = (m_factoryShown ? Factory() : Current())["sheets"][std::clamp(sheet, 1, Sheets) - 1];
        info = {flags[0].asBool(), flags[1].asBool(), flags[2].asBool(), flags[3].asBool(), flags[4].asBool()};
    }
    void SetSheetData(int sheet, const stProgresSheetInfo& info) override
    {
        // Unlike the getter, this ignores a number out of range, so that no other sheet is
        // overwritten.
        if (sheet < 1 || sheet > Sheets)
            return;
        Stage([&](Json::Value& document) {
            Json::Value flags(Json::arrayValue);
            // The order must match the one in which GetSheetData() takes the flags apart.
            for (const bool flag : {info.enabled, info.cyan, info.magenta, info.yellow, info.black})
                flags.append(flag);
            document["sheets"][sheet - 1] = flags;
        });
    }
    SaveAnswer SaveToServer() override { return Save(); }
    void ResetSession() override { Load(); }

private:
    bool Goes(const Json::Value& document, const Json::Value&, const Json::Value&) const override
    {
        // Only the merged sheets count, whoever changed them.
        return !ProblemWithPrintedSheets(document);
    }

    void Load() override
    {
        LoadCurrentData();
        ReadFactory();
    }

    std::atomic<bool> m_factoryShown = false;
};
