/*
 * Shows the operator where the calibration of the spectrophotometer stands. One state value
 * decides what is on view: LookOf() turns it into an icon, a message, a status line and a button
 * label, and ShowState() puts these on the controls and fits the window to them. After
 * construction the state changes through SetMessageState(), which keeps m_state and the controls
 * in step. The controls have to exist before the first state is shown. No handler for the action
 * button is bound here; it is only labelled, enabled and disabled.
 */
#include "controls/InstrumentCalibration/QelCalibrationDlg.h"

#include "controls/DialogLayout.h"
#include "controls/HelpButton.h"
#include "util/LocaleUtils.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/QelStaticBitmap.h>

#include <wx/button.h>
#include <wx/stattext.h>

namespace
{

using State = eQelCalibDlgFlgs;

constexpr int MessageWidth = 325;
constexpr auto ErrorIcon = "i_error_48.png";
constexpr auto InfoIcon = "i_info_48.png";
constexpr auto WarningIcon = "i_warning_48.png";

struct Look
{
    const char* icon;
    wxString message;
    wxString status;
    wxString action;
};

Look LookOf(State state)
{
    if (state == State::NotFound)
    {
        return {
            WarningIcon,
            _("The spectrophotometer cannot be found. Ensure that the device is connected and click 'OK'."),
            {},
            _("OK")};
    }
    if (state == State::Failed)
    {
        return {ErrorIcon,
                _("The spectrophotometer calibration has failed. Ensure that the white tile is clean and its "
                  "protective cover (if there is one) is drawn back. Click \"Calibrate\" to try again."),
                {},
                _("Calibrate")};
    }
    // Ready and Calibrating share this look and differ only in the status line, which is empty for
    // Ready.
    return {InfoIcon,
            _("To calibrate the spectrophotometer, place the device in its cradle and click \"Calibrate\"."),
            state == State::Calibrating ? _("Calibrating the spectrophotometer...") : wxString(),
            _("Calibrate")};
}

/// A stray Enter must not calibrate an instrument that is not yet in its cradle.
void IgnoreEnter(wxKeyEvent& event)
{
    // A key that is not skipped goes no further, so both Enter keys are swallowed here while every
    // other key still reaches the focused control.
    event.Skip(event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER);
}

} // namespace

QelCalibrationDlg::QelCalibrationDlg(wxWindow* parent, wxWindowID id, bool instrumentFound)
    : QelCommonDlg(parent, id, {}), m_state(instrumentFound ? State::Ready : State::NotFound)
{
    CreateDlg();
    // The constructor has already set m_state, so SetMessageState() would see no change and return
    // early; the first look is therefore drawn directly. For a missing instrument this puts up the
    // warning icon, which the next lines replace with the error icon, so they must stay after it.
    ShowState();
    if (!instrumentFound)
        m_icon->SetBitmap(GetBundleResource(ErrorIcon));
    // The action button is the default and has the focus, so Enter would press it. The hook sees
    // the key before the button does.
    Bind(wxEVT_CHAR_HOOK, &IgnoreEnter);
    Centre();
}

void QelCalibrationDlg::SetTitleState()
{
    SetTitle(_("Spectrophotometer"));
    Refresh();
}

void QelCalibrationDlg::SetMessageState(eQelCalibDlgFlgs state)
{
    // The new state is stored first, and an unchanged one costs no redraw or resize.
    if (std::exchange(m_state, state) == state)
        return;
    if (state >= State::NotFound && state <= State::Ready)
        ShowState();
    // Ends the disabling done by SetInitialCalibState(), so that the operator can try again.
    if (state == State::Failed)
        m_action->Enable();
    Refresh();
}

void QelCalibrationDlg::SetInitialCalibState()
{
    SetMessageState(State::Calibrating);
    m_action->Disable();
}

wxString QelCalibrationDlg::WrapStr(const wxString& text, int width) const
{
    // Asked once, at the first call, and kept for the rest of the run.
    static const bool byCharacter = IsZhOrJa();
    return byCharacter ? VyrHelper::WrapStringAscii(text, this, width)
                       : VyrHelper::WrapString(text, this, width);
}

void QelCalibrationDlg::CreateDlg()
{
    m_icon = new QelStaticBitmap(this, wxID_ANY, GetBundleResource(InfoIcon));
    m_message = new wxStaticText(this, wxID_ANY, {});
    m_status = new wxStaticText(this, wxID_ANY, {});
    m_status->SetForegroundColour(GetTheme("Dialog").secondaryText);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(m_message);
    texts->Add(m_status, wxSizerFlags().Border(wxTOP, FromDIP(DialogSpacing::Gap)));
    texts->SetMinSize(FromDIP(MessageWidth), wxDefaultCoord);
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(m_icon, wxSizerFlags().Border(wxRIGHT, FromDIP(DialogSpacing::Margin)));
    content->Add(texts, wxSizerFlags(1));

    // Only its shortcuts are on offer.
    auto* help = new HelpButton(this, "LuvoPrep", "Spot Colors/UsingInstrument.html", ServerType::CutSheet);
    help->Hide();
    m_action = new wxButton(this, ActionId, _("Calibrate"));
    LayOutDialog(*this, content, help, {m_action, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    m_action->SetDefault();
    m_action->SetFocus();
}

void QelCalibrationDlg::ShowState()
{
    const Look look = LookOf(m_state);
    m_icon->SetBitmap(GetBundleResource(look.icon));
    // Wrapped to the same width that CreateDlg() sets as the minimum of the text column.
    m_message->SetLabelText(WrapStr(look.message, FromDIP(MessageWidth)));
    m_status->SetLabelText(look.status);
    m_action->SetLabel(look.action);

    // The messages differ in length.
    GetSizer()->SetSizeHints(this);
    Layout();
}
