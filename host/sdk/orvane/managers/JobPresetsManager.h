#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>
#include <orvane/managers/VirtualPrinterData.h>
#include <orvane/managers/WorkflowErrors.h>

#include <vector>

/// A job preset of a server: a named set of job properties that virtual printers and jobs can follow.
struct JobPreset
{
    wxString name;
    VirtualPrinterData::Settings properties;
    VirtualPrinterData::Texts lockedKeys;
};

/// The server's job presets, read only, as the virtual printers see them.
class JobPresetsManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::JobPresets;

    /// Appends the names in the server's order. The flags and the filter are there for callers that
    /// pass them: every preset is named.
    virtual void GetPresetNamesList(std::vector<wxString>& names, bool = false, const wxString& = {},
                                    bool = true) const = 0;
    virtual std::vector<JobPreset> GetPresetData() const = 0;
};

/// The server's job presets for the preset console, which creates and deletes them.
class ServerPresetsManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::ServerPresets;

    virtual std::vector<JobPreset> GetPresets() const = 0;
    virtual bool CanManageWorkflow() const = 0;
    virtual bool CanCreateServerPreset() const = 0;
    /// 0, or one of WorkflowError; a name that is taken is refused as WorkflowError::DuplicateName.
    [[nodiscard]] virtual long CreatePreset(const JobPreset& preset) = 0;
    [[nodiscard]] virtual long DeletePreset(const wxString& name) = 0;
    /// Makes what `preset` changed of `read`, the preset of that name as the operator was given it, in its
    /// properties and locks as the server then holds them. ChangedByAnotherOperator, with nothing changed,
    /// when another operator changed one of the same settings to something else meanwhile;
    /// DeletedByAnotherOperator when the server has no preset of that name, as the other deleted it.
    [[nodiscard]] virtual long UpdatePreset(const JobPreset& preset, const JobPreset& read) = 0;
};
