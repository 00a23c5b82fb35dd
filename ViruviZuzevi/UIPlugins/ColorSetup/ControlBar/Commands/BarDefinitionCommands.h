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
    /// The record of the one selected bar; nothing, after telling the operator, when it cannot be read.
    bool ReadSelected(wxString& name, BarDetails& details);

    BarRows& m_rows;
};
