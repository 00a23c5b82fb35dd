#include "UIPlugins/ColorSetup/ControlBar/Dialogs/ControlBarDefinitionDialog.h"

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/filedlg.h>
#include <wx/filename.h>

ControlBarDefinitionDialog::ControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title,
                                                       const wxPoint& pos, const wxSize& size, long style,
                                                       const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetBackgroundColour(GetTheme("Dialog").background);
}

void ControlBarDefinitionDialog::SetMode(int mode, bool isSystemDefaultBar)
{
    m_mode = mode;
    m_isSystemDefaultBar = isSystemDefaultBar;
}

long ControlBarDefinitionDialog::SetBarDetails(const BarDetails& details)
{
    m_barDetails = details;
    m_epsFilePath = details.m_epsInfo.m_filePath;
    m_epsFileName = details.m_epsInfo.m_fileName;
    return 0;
}

long ControlBarDefinitionDialog::GetBarDetails(BarDetails& details) const
{
    details = m_barDetails;
    return 0;
}

bool ControlBarDefinitionDialog::ShowEPSFileDialog()
{
    while (true)
    {
        wxFileDialog dialog(this, _("Open"), {}, {}, _("EPS files(*.eps)|*.eps"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (RunModal(dialog) != wxID_OK)
            return false;
        const wxString path = dialog.GetPath();
        bool valid = false;
        if (m_manager)
            m_manager->HasEPSFileFormat(path, valid);
        if (valid)
        {
            m_epsFilePath = path;
            m_epsFileName = wxFileName(path).GetFullName();
            m_chosenEpsPath = path;
            return true;
        }
        if (ShowMessage(this, _("This file does not appear to be a valid EPS file."),
                        _("Control Bar Definition"), wxOK | wxICON_ERROR) == wxID_ABORT)
            return false;
    }
}

wxTextValidator ControlBarDefinitionDialog::GetNumericValidator()
{
    wxTextValidator validator(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes(VyrHelper::GetDecimalFormat() ? "+-eE." : "+-eE,");
    return validator;
}

void ControlBarDefinitionDialog::WriteEpsChoice(const wxString& type)
{
    ApplyEpsChoice(m_barDetails.m_epsInfo, type, m_chosenEpsPath);
}
