#pragma once

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"

#include <memory>

class ControlBarDefinitionDialog;

/// New, Edit and Duplicate of the bars of our own dialogs: the record goes into the definition dialog, and
/// after OK to the manager, and the page saves.
class BarDefinitionCommands
{
public:
    static constexpr int DialogId = 4038;

    explicit BarDefinitionCommands(BarRows& rows) : m_rows(rows) {}

    void CreateNew();
    void Edit();
    void Duplicate();

private:
    /// The legacy dialog on a legacy server, the normal one otherwise.
    std::unique_ptr<ControlBarDefinitionDialog, void (*)(ControlBarDefinitionDialog*)>
    CreateBarDefDialog(const BarDetails& details);
    /// The record of the one selected bar, with a copy of its own EPS file when `withEps`; nothing, after telling
    /// the operator, when it cannot be read. Where the server refuses what it reads, the operator is told that
    /// `notDone`, and why.
    bool ReadSelected(wxString& name, BarDetails& details, const wxString& notDone, bool withEps = false);
    /// A copy of the selected bar's own EPS file into its record; false, after telling, when it cannot be had.
    bool DownloadOwnEps(const wxString& name, BarDetails& details);

    BarRows& m_rows;
};
