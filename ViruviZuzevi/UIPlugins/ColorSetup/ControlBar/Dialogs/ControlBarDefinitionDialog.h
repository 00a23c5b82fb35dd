#pragma once

#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"

#include <orvane/managers/ControlBarManager.h>

#include <wx/dialog.h>
#include <wx/valtext.h>

/// What a definition dialog is for.
enum BarDialogMode
{
    BAR_DIALOG_MODE_EDIT = 0,
    BAR_DIALOG_MODE_NEW = 1 ///< also for a duplicate
};

/// The common part of the two dialogs in which a bar of our own kind is defined: the record it edits, the
/// manager, the mode, and the choice of a custom EPS file.
class ControlBarDefinitionDialog : public wxDialog, public BarKeys
{
public:
    ControlBarDefinitionDialog(wxWindow* parent, int id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                               const wxString& name = {});

    void SetMode(int mode, bool isSystemDefaultBar);
    void SetManager(ControlBarManager* manager) { m_manager = manager; }
    void SetMaxPageSize(const wxSize& size) { m_maxPageSize = size; }
    void SetIsDuplicate(bool duplicate) { m_isDuplicate = duplicate; }
    long SetBarDetails(const BarDetails& details);
    long GetBarDetails(BarDetails& details) const;

    /// Asks for a custom EPS file until a valid one is chosen or the operator gives up; true for a file.
    bool ShowEPSFileDialog();
    /// Accepts only digits and the locale's decimal separator.
    static wxTextValidator GetNumericValidator();

protected:
    /// Writes the EPS choice into the record, on OK.
    void WriteEpsChoice(const wxString& type);

    BarDetails m_barDetails;
    int m_mode = BAR_DIALOG_MODE_NEW;
    bool m_isSystemDefaultBar = false;
    ControlBarManager* m_manager = nullptr;
    wxString m_epsFilePath;
    wxString m_epsFileName;
    wxSize m_maxPageSize{0, 0};
    bool m_isDuplicate = false;
    /// The file that the operator accepted during this run; empty when none was.
    wxString m_chosenEpsPath;
};
