/*
 * Builds the curve dialog with one editor, or for output profiles with a notebook that adds a
 * density page working on its own data set. SettleDensityPage() records the state that later
 * changes are compared with and that a discard brings back; it runs after building, saving and
 * discarding. An import leaves that record alone, so it can still be undone. Changing pages first
 * asks about unsaved changes.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/F2ColorEditDialog.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditor.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/PCEditNB.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"

#include <wx/filedlg.h>
#include <wx/statline.h>

#include <algorithm>

namespace
{

// Follows from the order of the AddPage() calls in CreateNotebook().
constexpr int DensityPage = 1;

} // namespace

F2ColorEditDialog::F2ColorEditDialog(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                                     ProfilesManager* manager, enumProfileType type, stProfile* profile,
                                     const wxPoint& pos, const wxSize& size, long style)
    : ColorEditDialogBase(parent, id, title, manager, type, profile, pos, size, style)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(type == enumProfileType::Output ? CreateNotebook() : CreateEditor(this),
                 wxSizerFlags(1).Expand());
    content->Add(new wxStaticLine(this), wxSizerFlags().Expand());

    // Set by CreateNotebook() above, so the content must be built before this test. For other
    // profile types the button stays null.
    if (m_densityEditor)
    {
        m_importTargetButton = new wxButton(this, ColorEditId::ImportTarget, _("Import Target..."));
        m_importTargetButton->Bind(wxEVT_BUTTON, &F2ColorEditDialog::OnImport, this);
    }
    LayOut(content, true, m_importTargetButton);
    // The "Custom" page shows first, and the button belongs to the density page.
    if (m_importTargetButton)
        m_importTargetButton->Hide();
}

wxWindow* F2ColorEditDialog::CreateNotebook()
{
    auto* notebook = new PCEditNB;
    notebook->Create(this, ColorEditId::Notebook);
    notebook->AddPage(CreateEditor(notebook), _("Custom"), true);

    m_densityEditor = new F2ColorEditor(notebook);
    m_densityEditor->ResetColors(CTPImage(SeparationCount));
    // Needs m_dataSet to be loaded already. The density page works on a separate copy, so its
    // edits do not touch the curves of the first page.
    m_densityDataSet = CopyWithStraightCurves(*m_dataSet);
    SettleDensityPage();
    notebook->AddPage(m_densityEditor, _("% Density"));

    // Bound after the pages are added, because the handler uses the import button, which the
    // constructor creates later.
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &F2ColorEditDialog::OnPageSelectionChanging, this);
    return notebook;
}

void F2ColorEditDialog::SettleDensityPage()
{
    m_densityEditor->SetDsetObj1(m_densityDataSet.get());
    m_densityEditor->SetProfileName(m_profile->GetDisplayName());
    // Read after SetDsetObj1() has refilled the fields; earlier, the old maxima would become the
    // baseline.
    m_densityDMax = GetDMaxValues();
    m_restoreDataSet = CopyOf(m_dataSet.get());
    m_restoreDensityDataSet = CopyOf(m_densityDataSet.get());
}

std::optional<DMaxValues> F2ColorEditDialog::GetDMaxValues() const
{
    return m_densityEditor ? m_densityEditor->GetDMaxValues() : std::nullopt;
}

bool F2ColorEditDialog::IsDMaxValueModified() const
{
    const auto current = GetDMaxValues();
    const auto shown = [](float density) { return wxString::Format("%0.2f", density); };
    // Compares the maxima as text with two decimals, so differences from float arithmetic do not
    // count: 1.5800001 equals 1.58. Without maxima on either side nothing counts as modified.
    return current && m_densityDMax && !std::ranges::equal(*current, *m_densityDMax, {}, shown, shown);
}

bool F2ColorEditDialog::IsModified() const
{
    return IsDMaxValueModified() || ColorEditDialogBase::IsModified();
}

void F2ColorEditDialog::OnSaved()
{
    ColorEditDialogBase::OnSaved();
    if (!m_densityEditor)
        return;
    // The typed maxima must go into the data set before SettleDensityPage() reloads the editor
    // from it and refills the fields.
    if (const auto maxima = GetDMaxValues())
        SetCurrentMaxima(*m_densityDataSet, *maxima);
    SettleDensityPage();
}

void F2ColorEditDialog::OnDiscarded()
{
    if (!m_densityEditor)
        return;
    // Moving gives up the saved copies; SettleDensityPage() below makes new ones. The colour
    // editor needs the new pointer, since the set it was showing has been replaced.
    m_dataSet = std::move(m_restoreDataSet);
    m_densityDataSet = std::move(m_restoreDensityDataSet);
    m_colorEditor->SetDsetObj(m_dataSet.get());
    SettleDensityPage();
}

void F2ColorEditDialog::OnImport(wxCommandEvent&)
{
    const wxString wildcard =
        _("All readable files(.cm0, .ct0, .cm1)") + "|*.ct0;*.cm0;*.cm1|" + _("All files") + "|*.*";
    wxFileDialog dialog(this, _("Import"), {}, {}, wildcard, wxFD_OPEN);
    if (RunModal(dialog) != wxID_OK)
        return;
    // The server reads the operator's file: a slow disk must not stop the window drawing itself.
    long status = 0;
    // The lambda writes to a local by reference and the result is read on the next line, so this
    // call must not return before the work is done.
    RunOffTheInterfaceThread([&] { status = m_manager.ImportTarget(m_profile->id, dialog.GetPath()); });
    // The data set is loaded again only if the import succeeded.
    if (status != 0 || !LoadDataset())
        return ShowError(this, _("The file does not contain valid data."), _("Color Editor"));

    m_changePending = true;
    m_colorEditor->SetDsetObj(m_dataSet.get());
    // The originals stay those from before the import. Calling SettleDensityPage() here instead
    // would make the imported data the saved state, and a discard could not go back.
    m_colorEditor->ModifyOrigDataSet(m_restoreDataSet.get());
    m_densityDataSet = CopyOf(m_dataSet.get());
    m_densityEditor->SetDsetObj1(m_densityDataSet.get());
    m_densityEditor->ModifyOrigDataSet(m_restoreDensityDataSet.get());
}

void F2ColorEditDialog::OnPageSelectionChanging(wxBookCtrlEvent& event)
{
    // A refusal keeps the present page and leaves the button as it is.
    if (!ShowProfileModifiedDlg())
        return event.Veto();
    m_importTargetButton->Show(event.GetSelection() == DensityPage);
    Layout();
}
