/*
 * Keeps the record that a derived dialog edits and runs the choice of a custom EPS file. The
 * record is copied in and out whole, while a picked file waits in separate members until
 * WriteEpsChoice passes it on with the chosen type.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/ControlBarDefinitionDialog.h"

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"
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
    // These start at the record's own file. m_chosenEpsPath is not set here, so it stays empty
    // until the operator accepts a file.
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
    // Each pass opens a new file dialog. The loop ends with an accepted file, a cancelled dialog,
    // or wxID_ABORT from the message.
    while (true)
    {
        wxFileDialog dialog(this, _("Open"), {}, {}, _("EPS files(*.eps)|*.eps"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (RunModal(dialog) != wxID_OK)
            return false;
        const wxString path = dialog.GetPath();
        // Without a manager this stays false, so no file is accepted.
        bool valid = false;
        long status = 0;
        // An EPS file may be large, and is read off the interface thread.
        if (m_manager)
            RunOffTheInterfaceThread([&] { status = m_manager->HasEPSFileFormat(path, valid); });
        if (valid)
        {
            m_epsFilePath = path;
            m_epsFileName = wxFileName(path).GetFullName();
            m_chosenEpsPath = path;
            return true;
        }
        // The status separates a file that could not be read from one that was read but is not
        // EPS.
        const auto unreadable = UnreadableFileOf(status);
        const wxString problem = unreadable ? DescribeReadFailure(*unreadable, path.utf8_string(), LargestEpsFile)
                                            : _("This file does not appear to be a valid EPS file.");
        if (ShowMessage(this, problem, _("Control Bar Definition"), wxOK | wxICON_ERROR) == wxID_ABORT)
            return false;
    }
}

wxTextValidator ControlBarDefinitionDialog::GetNumericValidator()
{
    wxTextValidator validator(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST);
    // The numeric filter alone also lets signs, exponents and both separators through. The point
    // is excluded when GetDecimalFormat() is true, the comma otherwise.
    validator.SetCharExcludes(VyrHelper::GetDecimalFormat() ? "+-eE." : "+-eE,");
    return validator;
}

void ControlBarDefinitionDialog::WriteEpsChoice(const wxString& type)
{
    ApplyEpsChoice(m_barDetails.m_epsInfo, type, m_chosenEpsPath);
}
