#pragma once

// What the colour-setup pages that edit settings share: halftone screens, trapping and progressives keep
// edits until Apply, and ask before a page with edits is left.

#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/ChangeConflict.h>

#include <wx/button.h>
#include <wx/panel.h>

#include <cstdint>
#include <functional>

class wxSizer;

namespace ColorSetup
{

/// What the pages of settings keep free at their left and right, so that their boxes line up from page to page.
constexpr int PageSideMargin = 20;

/// Asks "Save changes?" in a box captioned with the page's name before a page with edits is left: Yes applies
/// them, No reverts them. False keeps the operator on the page: after Cancel, a failed Apply, or when the server
/// went while the question was open.
bool LeaveWithEdits(wxWindow* page, const wxString& caption, const std::function<bool()>& apply,
                    const std::function<void()>& revert);

/// Tells the operator why Apply did not reach the server: that the edits are still there, or that another
/// operator changed the same settings and the page shows the server's.
void ReportFailedSave(wxWindow* page, const wxString& caption, SaveAnswer answer);

/// Gives a control of the page the keyboard, unless it is at work outside the page, as in the host's tree.
void FocusWithinPage(wxWindow* page, wxWindow* control);

/// The code of a manager's event, from the data it passes; 0 without any.
int32_t EventCodeOf(void* data);

/// The bar at the foot of a page: "Factory Defaults" on the left, "Reset" and "Apply" on the right. Reset
/// and Apply start disabled, and Factory Defaults too on a page that may not change anything.
struct Footer
{
    wxPanel* bar;
    wxButton* factoryDefaults;
    wxButton* reset;
    wxButton* apply;
};
Footer MakeFooter(wxWindow* page, int factoryDefaultsId, int resetId, int applyId, bool readOnly);

/// A page that edits one manager's settings and keeps the edits until Apply: it fills itself when the
/// manager is ready, refills when the server's settings change, and asks before it is left with edits.
/// A page fills in its own values, applies and reverts them, and disables its controls.
template <class Manager>
class SettingsView : public AbstractFeatureView
{
public:
    /// `changedCode` is the manager's event code for "the server's settings changed"; `caption` names the page
    /// in its questions.
    SettingsView(enumViewState state, Session* session, wxWindow* parent, int id, int32_t changedCode,
                 const wxString& caption)
        : AbstractFeatureView(state, session, parent, id), m_changedCode(changedCode), m_caption(caption)
    {
    }

    long Populate() override
    {
        if (!m_manager)
            m_manager = m_session->Get<Manager>();
        if (!m_manager)
            return NotFilled;

        const bool ready = m_manager->GetState() == FeatureManagerAbstract::Ready;
        if (ready)
        {
            SetCurrentValues();
            m_listener.Listen(
                m_manager, *this, [this](int32_t code) { OnRePopulateData(code); }, EventCodeOf);
        }
        if (IsReadOnly())
            DisableAllControls();
        SetModified(false);
        return ready ? Filled : NotFilled;
    }

    bool OnLeaving() override
    {
        if (!m_modified || !m_manager)
            return true;
        return LeaveWithEdits(
            this, m_caption, [this] { return ApplyChanges(); }, [this] { RevertChanges(); });
    }

    bool IsModified() const { return m_modified; }

protected:
    /// Fills the controls with the manager's current values.
    virtual void SetCurrentValues() = 0;
    /// Sends the edits to the server; false, with the operator told, when it refused them.
    [[nodiscard]] virtual bool ApplyChanges() = 0;
    /// Puts the server's values back, and clears the edits.
    virtual void RevertChanges() = 0;
    virtual void DisableAllControls() = 0;

    void SetModified(bool modified)
    {
        m_modified = modified;
        if (m_footer.apply)
        {
            m_footer.apply->Enable(modified);
            m_footer.reset->Enable(modified);
        }
    }

    /// Whether the manager saved the edits. The page then shows the settings as the server holds them, which
    /// may be the edits merged with another operator's change of other settings. When the other changed the
    /// same settings meanwhile, the page shows the server's values before the operator is told.
    bool Saved(SaveAnswer answer)
    {
        if (answer == SaveAnswer::Saved)
        {
            SetCurrentValues();
            return true;
        }
        if (answer == SaveAnswer::ChangedByAnotherOperator)
            RevertChanges();
        ReportFailedSave(this, m_caption, answer);
        return false;
    }

    void OnApply(wxCommandEvent&)
    {
        // A refusal is told by the page, which keeps its edits.
        if (m_modified && m_manager)
            static_cast<void>(ApplyChanges());
    }

    void OnReset(wxCommandEvent&)
    {
        if (m_modified && m_manager)
            RevertChanges();
    }

    Manager* m_manager = nullptr;
    Footer m_footer{};
    bool m_modified = false;

private:
    void OnRePopulateData(int32_t code)
    {
        if (code != m_changedCode || !m_manager)
            return;
        m_manager->ResetSession();
        RevertChanges();
    }

    const int32_t m_changedCode;
    const wxString m_caption;
    ManagerListener<int32_t> m_listener;
};

} // namespace ColorSetup
