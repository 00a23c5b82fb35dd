/*
 * Keeps a copy of one profile's data set and carries it between the manager, the colour editor and
 * the printed pages. The data set is loaded before the window exists; CreateEditor() and then
 * LayOut() fill the dialog. Saving and test prints both send what EditedDataSet() puts together
 * from the editor and the loaded copy. A change can be pending outside the editor as well, so
 * m_changePending counts as a modification and is settled on saving, discarding or closing.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditIds.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"
#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"
#include "controls/DialogLayout.h"
#include "controls/HelpButton.h"
#include "util/Modal.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <stdexcept>
#include <vector>

namespace
{

// Walks the child windows depth first. It does not descend into a plot once found, and it leaves
// out top-level children, which are windows of their own and no part of this dialog's layout.
void CollectPlots(wxWindow& window, std::vector<wxWindow*>& plots)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (dynamic_cast<CurvePlot*>(child))
            plots.push_back(child);
        else if (!child->IsTopLevel())
            CollectPlots(*child, plots);
    }
}

} // namespace

ColorEditDialogBase::ColorEditDialogBase(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                                         ProfilesManager* manager, enumProfileType type, stProfile* profile,
                                         const wxPoint& pos, const wxSize& size, long style)
    : m_manager(*manager), m_profileType(type), m_profile(profile), m_profiles(*parent)
{
    // Loading comes before Create(), so a failure throws while there is no native window yet. The
    // manager, parent and profile are dereferenced without a check and must not be null; the
    // dialog borrows them.
    if (!LoadDataset())
        throw std::runtime_error("the profile's data set cannot be loaded");
    Create(parent, id, title, pos, size, style);

    Bind(wxEVT_BUTTON, &ColorEditDialogBase::OnCancel, this, wxID_CANCEL);
    Bind(EVT_SCANSTATUS, &ColorEditDialogBase::ScanStatus, this);
}

ColorEditor* ColorEditDialogBase::CreateEditor(wxWindow* parent)
{
    m_colorEditor = new ColorEditor(
        parent, *this,
        {.vevoVozo = m_profileType == enumProfileType::Output && m_manager.IsVevoVozoSupported(),
         .scannerControl = m_manager.IsScannerControlSupported(),
         .newCalibrator = m_manager.IsNewCalibrator()});
    m_colorEditor->ResetColors(CTPImage(SeparationCount));
    m_colorEditor->SetDsetObj(m_dataSet.get());
    m_colorEditor->SetProfileName(m_profile->GetDisplayName());
    return m_colorEditor;
}

// Expects the editor to be a descendant of the dialog already, since the plots are collected from
// the window tree and not from the sizer. Close is the default button, so Enter does not save by
// accident.
void ColorEditDialogBase::LayOut(wxSizer* content, bool testPrint, wxButton* extraButton)
{
    auto* help = new HelpButton(this, "profiles", "Manage Color/EditProfile.html");
    auto* save = new wxButton(this, ColorEditId::Save, _("Save"));
    auto* close = new wxButton(this, wxID_CANCEL, _("Close"));
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    close->SetDefault();

    // On a short screen the plots are drawn smaller rather than scrolled, so that they stay whole in sight with
    // their axis titles.
    std::vector<wxWindow*> plots;
    CollectPlots(*this, plots);
    if (extraButton)
    {
        extraButton->MoveBeforeInTabOrder(save);
        LayOutDialog(*this, content, help, {extraButton, save, close}, plots);
    }
    else
        LayOutDialog(*this, content, help, {save, close}, plots);

    // Made after the layout, which moves what the dialog holds but for its bottom row into a scrolled body.
    auto* print = new wxButton(this, ColorEditId::TestPrint, _("Test Print..."));
    // A window created last comes last in the tab order, so the button is moved to follow its
    // place on screen.
    print->MoveAfterInTabOrder(help);
    print->Show(testPrint);
    print->Bind(wxEVT_BUTTON, &ColorEditDialogBase::OnTestPrint, this);
    help->GetContainingSizer()->Insert(
        1, print, wxSizerFlags().CenterVertical().Border(wxLEFT, FromDIP(DialogSpacing::Gap)));
    // The inserted button changes the width the bottom row needs, so the size hints are worked out
    // again.
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void ColorEditDialogBase::ShowPaperSimulation(bool show)
{
    m_colorEditor->ShowPaperSimulation(show);
}

// Only output and CMYK source profiles are loaded; for other types the pointer stays null and the
// result is false. The manager's data set is given back to it as soon as it is copied. m_dataSet
// is replaced only once the copy has succeeded, so a failed reload leaves the previous data in
// place.
bool ColorEditDialogBase::LoadDataset()
{
    s_color_dataset* loaded = nullptr;
    if (m_profileType == enumProfileType::Output)
        m_manager.LoadOutputProfile(m_profile->id, &loaded);
    else if (m_profileType == enumProfileType::CMYKSource)
        m_manager.LoadSimulatonProfile(m_profile->id, {}, &loaded);
    if (!loaded)
        return false;

    DObjPtr copy = CopyOf(loaded);
    m_manager.FreeDataSet(loaded);
    if (!copy)
        return false;
    m_dataSet = std::move(copy);
    return true;
}

void ColorEditDialogBase::UnSaveOutputProfile()
{
    // On failure the pending flag and the editor stay as they are, because the server still holds
    // the change.
    if (m_manager.UnSaveOutputProfile(m_profile->id) != 0)
        return ReportUnsavedKept();
    m_changePending = false;
    if (LoadDataset())
        m_colorEditor->ModifyOrigDataSet(m_dataSet.get());
}

// The maxima are written into the editor's own working set, not just into the result. The result
// then takes the working set's fields, except for the data and its first dimension, which come
// from m_dataSet.
s_color_dataset ColorEditDialogBase::EditedDataSet()
{
    s_color_dataset& working = *m_colorEditor->GetDsetObj();
    if (const auto maxima = GetDMaxValues())
        SetCurrentMaxima(working, *maxima);

    s_color_dataset edited = working;
    edited.data = m_dataSet->data;
    edited.data_dimension_1_size = m_dataSet->data_dimension_1_size;
    return edited;
}

// Saving

bool ColorEditDialogBase::IsModified() const
{
    return m_changePending || m_colorEditor->IsModified();
}

bool ColorEditDialogBase::Save()
{
    const wxBusyCursor busy;
    const s_color_dataset edited = EditedDataSet();
    // The profile pointer is passed by address as well, so that the save can point m_profile at
    // another record. Later steps read it again through the member.
    const SaveResult result = m_profiles.SaveColorEditor(m_profile, &edited, &m_profile);
    if (result == SaveResult::ServerGone)
    {
        // Without a server there is nothing to send the pending data set back to, so the dialog
        // just ends.
        AbortModal(*this);
        return false;
    }
    if (result != SaveResult::Saved)
    {
        // The attempt has dropped the pending data set, which the next scan has to start from.
        if (m_changePending)
            SaveOutputDataSet(m_dataSet.get());
        return false;
    }

    m_changePending = false;
    // What was sent stands in for what cannot be read back.
    if (DObjPtr sent = CopyOf(&edited); !LoadDataset() && sent)
        m_dataSet = std::move(sent);
    // Runs after the reload, because it hands the editor the new m_dataSet and the name of the
    // possibly replaced profile.
    OnSaved();
    return true;
}

void ColorEditDialogBase::OnSaved()
{
    m_colorEditor->ModifyOrigDataSet(m_dataSet.get());
    m_colorEditor->SetProfileName(m_profile->GetDisplayName());
}

// True means that the caller may go on. Cancel gives false, and Yes gives the result of Save(), so
// a failed save keeps the dialog open. No drops the pending change first and then lets
// OnDiscarded() react.
bool ColorEditDialogBase::ShowProfileModifiedDlg()
{
    if (!IsModified())
        return true;

    const int answer = ShowMessage(this, _("Profile has been modified. Do you want to save the settings?"),
                                   _("Color Editor"), wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_WARNING);
    if (answer != wxID_NO)
        return answer == wxID_YES && Save();

    DropPendingChange();
    OnDiscarded();
    return true;
}

void ColorEditDialogBase::DropPendingChange()
{
    // The flag is cleared even when the server refuses; the user is told that the changes remain
    // there.
    if (m_manager.UnSaveProfile(m_profile->id, m_profile->strType) != 0)
        ReportUnsavedKept();
    m_changePending = false;
}

void ColorEditDialogBase::ReportUnsavedKept()
{
    ShowError(this, _("The server kept the changes that were not saved. They are offered again when the curves are next edited."),
              _("Color Editor"));
}

void ColorEditDialogBase::OnCancel(wxCommandEvent& event)
{
    if (!ShowProfileModifiedDlg())
        return;
    // A scan that finished just as the operator gave up on it has left points that the editor never showed.
    DropPendingChange();
    // Skipping passes the event on to wxDialog's own handler, which closes the dialog. The early
    // return above leaves it unskipped, so the dialog stays open.
    event.Skip();
}

// Test prints and paper simulation

void ColorEditDialogBase::OnChoiceAborted()
{
    AbortModal(*this);
}

// Shows a nested dialog and returns true only for OK. An abort result is passed on through
// OnChoiceAborted(), which ends this dialog too, so callers need only stop on false.
bool ColorEditDialogBase::RunChoice(wxDialog& dialog)
{
    dialog.CentreOnParent();
    const int result = RunModal(dialog);
    if (result == wxID_ABORT)
        OnChoiceAborted();
    return result == wxID_OK;
}

void ColorEditDialogBase::OnTestPrint(wxCommandEvent&)
{
    TestPrintDlg dialog(this, DialogId::Level2, _("Print test page"), &m_manager, false);
    if (RunChoice(dialog))
        PrintTestPages(dialog);
}

void ColorEditDialogBase::PrintTestPages(const TestPrintDlg& choice)
{
    const wxBusyCursor busy;
    // The pages are printed with the curves as they stand in the editor, without saving them
    // first.
    const s_color_dataset edited = EditedDataSet();
    const wxString caption = wxTheApp->GetAppDisplayName();

    if (choice.IsComparisonPageTobePrinted() &&
        m_manager.PrintComparisonPage(m_profile->id, m_profile->strType, choice.GetPaperSource(),
                                      choice.GetPaperSize(), &edited) != 0)
        ShowError(this, _("Error in Printing"), caption);

    // The two pages are independent: an error in the first does not hold back the second, unless
    // the server has gone in the meantime.
    if (choice.IsSamplePageTobePrinted() && !ServerHasGone() &&
        m_manager.PrintCalibPSPage(m_profile->id, m_profile->strType, &edited) != 0)
        ShowError(this, _("File CALIB.PS not found on the server."), caption);
}

// The workflow may renew the manager's records, after which m_profile could point to an old one.
// The id is therefore copied before the call rather than read from the record afterwards.
void ColorEditDialogBase::DisplayPaperSimulation()
{
    SelectProfileForWPDlg dialog(this, DialogId::Level2, _("Select Profile"), &m_manager, {}, false);
    if (!RunChoice(dialog))
        return;

    // When the records are renewed, the profile is found again by its id.
    const wxString id = m_profile->id;
    bool changed = false;
    if (m_profiles.PaperSimulationWorkflow(m_profile, dialog.GetOutputProfile(), changed) == PaperResult::ServerGone)
        AbortModal(*this);
    if (stProfile* renewed = changed ? m_manager.GetProfileFromID(m_profileType, id) : nullptr)
        m_profile = renewed;
}
