#pragma once

#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <optional>
#include <vector>

class VirtualPrinterManager;

/// The server's preflight presets, read and written through the virtual-printer manager's rule files.
class PreflightPresetSource
{
public:
    explicit PreflightPresetSource(VirtualPrinterManager* manager = nullptr) : m_manager(manager) {}

    void SetManager(VirtualPrinterManager* manager) { m_manager = manager; }
    bool HasManager() const { return m_manager != nullptr; }

    /// In the server's order; nothing when the list cannot be had.
    std::optional<std::vector<wxString>> Names() const;
    /// Nothing when the server has no such preset, or it cannot be read.
    std::optional<PreflightSettings::RuleFile> Rules(const wxString& preset) const;
    /// Gives the preset the rules, in place of those it had; the manager's code, 0 when saved.
    long Save(const PreflightSettings::RuleFile& rules) const;

private:
    VirtualPrinterManager* m_manager;
};
