#pragma once

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

/// The export work flow: the selected profiles written as files into a folder that the operator chooses. A
/// file that fails is reported and passed over.
class ExportFlow
{
public:
    explicit ExportFlow(ProfileRows& rows) : m_rows(rows) {}

    /// Asks for a folder, with this message, and exports into it.
    void Run(const wxString& message);
    /// False when the server went meanwhile.
    bool ExportSelected(const wxString& folder);

private:
    /// False when the server has gone.
    [[nodiscard]] bool ExportOne(const stProfile& profile, const wxString& folder);

    ProfileRows& m_rows;
};
