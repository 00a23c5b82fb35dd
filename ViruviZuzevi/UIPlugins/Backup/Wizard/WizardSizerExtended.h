#pragma once

#include <wx/sizer.h>

class BackupRestoreWizard;

/// Lays out the wizard's page area: one size for every page that the run can show, the current page in it.
class wxWizardSizerExtended : public wxSizer
{
public:
    explicit wxWizardSizerExtended(BackupRestoreWizard& owner) : m_owner(owner) {}

    wxSize CalcMin() override;
    void RecalcSizes() override;

    /// The largest least size of the pages in the sizer and the pages chained after them. Once the wizard
    /// runs it is fixed; a page that needs more room afterwards is a programming error.
    wxSize GetMaxChildSize();
    /// Of a page: the largest least size of the pages after it. Of anything else: nothing.
    wxSize SiblingSize(wxSizerItem* item) const;

private:
    BackupRestoreWizard& m_owner;
    wxSize m_childSize;
    bool m_frozen = false;
};
