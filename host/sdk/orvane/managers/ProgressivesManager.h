#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>

#include <cstdint>

/// One progressive proof sheet: whether it is printed, and with which process colours.
struct stProgresSheetInfo
{
    bool enabled = false;
    bool cyan = false;
    bool magenta = false;
    bool yellow = false;
    bool black = false;
};

/// A server's four progressive proof sheets, numbered 1 to 4. The getters give what was loaded last, the
/// current or the factory values; the setters stage values, which SaveToServer() writes. For the interface
/// thread.
class ProgressivesManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Progressives;
    static constexpr int Sheets = 4;
    /// What the events callback's data points to (an int32_t) when the sheets have changed on the server.
    static constexpr int32_t SheetsChanged = 2;

    virtual void LoadCurrentData() = 0;
    virtual void LoadFactoryData() = 0;
    virtual void GetSheetData(int sheet, stProgresSheetInfo& info) const = 0;
    virtual void SetSheetData(int sheet, const stProgresSheetInfo& info) = 0;
    /// Writes what is staged that differs from what was read, over what the server holds now: another
    /// operator's change of the other values stays.
    [[nodiscard]] virtual SaveAnswer SaveToServer() = 0;
    /// Forgets what was read, and reads the server's values again.
    virtual void ResetSession() = 0;
};
