/*
 * Writes the selected profiles into a folder, one file each. Run asks for the folder and tests
 * that it is writable; ExportSelected can also be called directly with a folder, without that
 * test. The boolean results tell whether to continue, not whether a file was written: a skipped or
 * failed file still gives true.
 */
#include "UIPlugins/Resources/Profiles/Flows/ExportFlow.h"

#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>

#include <algorithm>

namespace
{

/// The bytes of an exported file's path must be fewer.
constexpr size_t PathLimit = 255;

int ShowApplicationError(wxWindow* parent, const wxString& message)
{
    return ShowMessage(parent, message, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR);
}

} // namespace

void ExportFlow::Run(const wxString& message)
{
    wxDirDialog dialog(&m_rows.Window(), message);
    if (RunModal(dialog) != wxID_OK)
        return;

    if (VyrHelper::VyrIsDirWritable(dialog.GetPath()))
        ExportSelected(dialog.GetPath());
    else
        ShowApplicationError(&m_rows.Window(), _("Access is denied."));
}

bool ExportFlow::ExportSelected(const wxString& folder)
{
    // Stops at the first false, so nothing is asked after the server has gone. A profile no longer
    // in the lists is passed over, and an empty selection gives true.
    return std::ranges::all_of(m_rows.Selected(), [&](const ListedProfile& profile) {
        return m_rows.RowOf(profile) < 0 || ExportOne(*profile.record, folder);
    });
}

bool ExportFlow::ExportOne(const stProfile& profile, const wxString& folder)
{
    const wxString name = m_rows.Manager().GetProfileNameWithExt(&profile);
    const wxString path = folder + wxFILE_SEP_PATH + name;
    // Counted in UTF-8 bytes, separator included: a folder of 200 bytes and a name of 53 make 254
    // and pass, a name of 54 makes 255 and is refused.
    if (!IsPlainFileName(name) || path.utf8_string().size() >= PathLimit)
        return ShowApplicationError(&m_rows.Window(), _("Invalid File Name")) != wxID_ABORT;

    if (wxFileExists(path))
    {
        const int answer =
            ShowMessage(&m_rows.Window(),
                        _("This folder already contains a file with the same name.\n\n"
                          "Would you like to replace the existing file with this one?"),
                        _("Confirm File Replace"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
        // No skips this file and goes on with the next.
        if (answer != wxID_YES)
            return answer != wxID_ABORT;
    }

    return m_rows.Manager().ExportProfile(&profile, folder) == 0 ||
           m_rows.ReportError(wxString::Format(_("Error occurred while exporting the profile '%s'."),
                                        profile.GetDisplayName()));
}

