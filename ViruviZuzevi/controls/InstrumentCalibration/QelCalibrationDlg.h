#pragma once

#include "util/QelCommonDlg.h"

class QelStaticBitmap;
class wxButton;
class wxStaticText;

/// What the calibration dialog tells the operator.
enum class eQelCalibDlgFlgs
{
    NotFound = 1,
    Calibrating = 2,
    Failed = 3,
    Ready = 4
};

/// The look of the instrument calibration dialog: an icon, a message, a status line and an action button.
class QelCalibrationDlg : public QelCommonDlg
{
public:
    static constexpr int ActionId = 10006;

    /// It opens as NotFound or as Ready, and has no title before SetTitleState().
    QelCalibrationDlg(wxWindow* parent, wxWindowID id, bool instrumentFound);

    void SetTitleState();
    void SetMessageState(eQelCalibDlgFlgs state);
    eQelCalibDlgFlgs GetMessageState() const { return m_state; }

protected:
    /// Shows that a calibration has begun, and disables the action button until it has failed.
    void SetInitialCalibState();

private:
    wxString WrapStr(const wxString& text, int width) const;
    void CreateDlg();
    void ShowState();

    eQelCalibDlgFlgs m_state;
    QelStaticBitmap* m_icon = nullptr;
    wxStaticText* m_message = nullptr;
    wxStaticText* m_status = nullptr;
    wxButton* m_action = nullptr;
};
