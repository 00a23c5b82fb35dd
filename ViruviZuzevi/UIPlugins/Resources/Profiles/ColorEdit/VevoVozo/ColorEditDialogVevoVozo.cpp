// What the VevoVozo work flows need of the server.

#include "UIPlugins/Resources/PaperChoice.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/VevoVozoMark.h"
#include "util/Modal.h"

long ColorEditDialogBase::ChangeDataSetComments(char** comments, const char* text)
{
    return m_manager.ChangeDataSetComments(comments, text);
}

long ColorEditDialogBase::SaveOutputDataSet(const s_color_dataset* dataSet)
{
    return m_manager.SaveOutputDataSet(m_profile->id, dataSet);
}

bool ColorEditDialogBase::RemoveVevoVozoEditPoints(s_color_dataset* dataSet)
{
    if (m_manager.RemoveVevoVozoEditPoints(m_profile->id, dataSet) != 0)
    {
        ShowError(this, _("The VevoVozo edit points could not be removed."), _("VevoVozo"));
        return false;
    }
    // The server has removed the points by now, so the change is pending, and the result true,
    // even if the reload below fails.
    m_changePending = true;
    if (LoadDataset())
        m_colorEditor->ModifyOrigDataSet(m_dataSet.get());
    return true;
}

// Trays that the server lists itself are passed on as they are, and m_trayNames stays empty.
// Otherwise the names are made from the tray records, and m_trayNames keeps them in the order of
// m_paperSources for PrintVevoVozoPage().
void ColorEditDialogBase::GetPaperSizeInputTray(wxArrayString& sizes, wxArrayString& trays)
{
    m_paperSources.clear();
    m_trayNames.clear();
    m_manager.GetPaperSizeInputTray(sizes, trays);
    if (!trays.empty())
        return;

    wxArrayString names;
    m_manager.GetPaperTrays(names, m_paperSources);
    trays = m_trayNames = DisplayTexts(m_manager, names.empty() ? TrayTexts(m_paperSources) : names);
}

long ColorEditDialogBase::PrintVevoVozoPage(const wxString& size, const wxString& tray)
{
    const int index = m_trayNames.Index(tray);
    // The third name stands for m_paperSources[2], whose id is sent. A text without a record, as
    // when the server listed the trays itself, is sent unchanged.
    const bool hasRecord = index != wxNOT_FOUND && index < std::ssize(m_paperSources);
    return m_manager.PrintVevoVozoPage(m_profile->id, size, hasRecord ? m_paperSources[index].id : tray);
}

void ColorEditDialogBase::StartScanThread()
{
    m_scanThread.reset(new ScanThread(*this, m_manager, m_manager.GetScanTimeOut()));
    m_scanThread->Start();
}

void ColorEditDialogBase::ScanStatus(wxCommandEvent& event)
{
    // The result may have been queued just before the scan was stopped.
    if (!m_scanThread)
        return;
    // Despite its name this event also carries a time-out; the integer, 1 or 0, tells
    // OnScanStatus() which it was.
    wxCommandEvent result(EVT_SCANSUCCESSFUL);
    result.SetInt(event.GetInt());
    m_colorEditor->ProcessWindowEvent(result);
}

bool ColorEditDialogBase::UpdateVevoVozoPoints()
{
    if (!LoadDataset())
        return false;
    // The maxima and the mark go into the freshly loaded data set before it is saved, so that the
    // server and the editor get the same state.
    if (const auto maxima = GetDMaxValues())
        SetCurrentMaxima(*m_dataSet, *maxima);
    ChangeDataSetComments(&m_dataSet->comments, VevoVozoMark);
    SaveOutputDataSet(m_dataSet.get());
    m_changePending = true;

    // This copy must be taken before SetDsetObj() gives the editor the new data set, or the state
    // before the scan would be lost to ModifyOrigDataSet().
    const DObjPtr beforeScan = CopyOf(m_colorEditor->GetDsetObj());
    m_colorEditor->SetDsetObj(m_dataSet.get());
    m_colorEditor->ModifyOrigDataSet(beforeScan.get());
    return true;
}
