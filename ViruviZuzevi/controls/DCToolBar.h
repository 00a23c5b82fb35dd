#pragma once

#include "controls/DCToolButton.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <functional>
#include <vector>

/// The strip at the top of a page: a title, a second text and tool buttons. When the strip is short, the
/// commands give up their texts and show their icons alone, then the commands that were marked as the least
/// used go, then the others from the right, and last of all those that change the server; commands that go
/// move into the menu of a chevron. The two texts never give way.
/// A a command reaches the page as a wxEVT_MENU. Add everything, then call Realize() once.
class DCToolBar : public wxPanel
{
public:
    /// Fills the menu of the drop-down button with that id; false where it has none to offer.
    using SubMenuCallBack = std::function<bool(const int& id, wxMenu* menu)>;

    static constexpr wxWindowID ChevronId = 100;

    explicit DCToolBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition);

    /// The first call puts the two texts after the buttons added so far; later calls change them.
    void SetHeader(const wxString& title, const wxString& subtitle);
    /// `button` is a child of this bar.
    void AddButton(DCToolButton* button);
    /// Makes and adds the usual button. `name` is its untranslated command word.
    DCToolButton* AddButton(wxWindowID id, const wxString& text, const wxString& name,
                            enumButtonType picture);
    /// Adds a spacer that pushes the buttons after it to the right end.
    void AddDummyButton();
    /// Marks one of the bar's commands as one that operators use least: it goes before the others.
    void GiveWayFirst(DCToolButton* button);
    /// Marks one of the bar's commands as one that changes the server: it goes only once every other has
    /// gone.
    void GiveWayLast(DCToolButton* button);
    /// A push button at the right end, or at the left end.
    wxButton* AddNormalButton(wxWindowID id, const wxString& label);
    wxButton* AddNormalButtonLeft(wxWindowID id, const wxString& label, const wxString& tooltip);
    void SetSubMenuCallBack(SubMenuCallBack callBack) { m_subMenuCallBack = std::move(callBack); }
    void Realize();

    /// The chevron's menu, filled anew from the hidden buttons as they are now.
    wxMenu& FillChevronMenu();

protected:
    void ShowAllButtons();
    void ClearChevronMenu();
    int GetWidthOfControls() const;
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChevronBtn(wxCommandEvent& event);

    DCToolButton* AddLabel(const wxFont& font);
    void FitButtons();
    /// Whether everything that the bar shows now has room in it.
    bool Fits() const;
    /// Gives up room in the bar's order: the commands' texts, then the commands.
    void HideButtonsThatDoNotFit();
    void ShowIconsAlone();
    void HideCommands();
    void MoveToChevron(DCToolButton* button);

    std::vector<DCToolButton*> m_buttons;
    std::vector<DCToolButton*> m_hiddenButtons; ///< From left to right.
    std::vector<DCToolButton*> m_leastUsed;
    std::vector<DCToolButton*> m_changes;
    std::vector<DCToolButton*> m_compactButtons;
    DCToolButton* m_title = nullptr;
    DCToolButton* m_subtitle = nullptr;
    DCToolButton* m_spacer = nullptr;
    DCToolButton* m_chevron;
    wxButton* m_leftButton = nullptr;
    wxButton* m_rightButton = nullptr;
    wxMenu m_chevronMenu;
    SubMenuCallBack m_subMenuCallBack;
};
