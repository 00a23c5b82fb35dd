#pragma once

#include "UIPlugins/Backup/Wizard/Pages/RunOutcome.h"

#include <orvane/backup/BackupBundle.h>

#include <wx/wizard.h>

class BackupRestoreWizard;
class wxScrolledWindow;

/// The last page of a chain: how the run ended. Its content is made anew each time it is shown, in an area
/// that scrolls, so that a long list never makes the page larger.
class SummaryPage : public wxWizardPageSimple
{
public:
    SummaryPage(BackupRestoreWizard& wizard, const wxString& title);

    void CreateControls();
    bool TransferDataToWindow() override;
    /// Makes the content anew from what the wizard holds.
    virtual void Populate() = 0;
    /// Lays the fresh content out.
    void UpdateChildren();

    /// The content's texts, in order, for whoever reads the page.
    wxArrayString GetTexts() const;

protected:
    BackupRestoreWizard& Wizard() const { return m_wizard; }
    RunOutcome Outcome() const;
    /// Removes the content.
    void Clear();
    wxWindow* Content() const { return m_content; }
    wxBoxSizer* ContentSizer() const { return m_contentSizer; }

    void AddHeadline(const wxString& text);
    void AddText(const wxString& text, int leftBorder = 15);
    void AddBulletList(const std::vector<wxString>& entries);
    /// "Warning:" in red beside `text`, then one line for each name.
    void AddWarning(const wxString& text, const std::vector<wxString>& names);
    /// Why the run did not do what it was asked, a wrapped paragraph for each.
    void AddProblems(const wxArrayString& problems);

private:
    BackupRestoreWizard& m_wizard;
    wxString m_title;
    wxScrolledWindow* m_scrolled = nullptr;
    wxWindow* m_content = nullptr;
    wxBoxSizer* m_contentSizer = nullptr;
};
