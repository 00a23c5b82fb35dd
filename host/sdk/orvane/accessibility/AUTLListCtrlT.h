#pragma once

#include <orvane/accessibility/ListCtrlAnswers.h>

#include <wx/validate.h>

/// The base of a multi-column list. It reads the control through public, const queries in the manner of
/// wxListCtrl: GetItemCount, GetColumnCount, GetTopItem, GetItemRect, GetSubItemRect, GetItem, GetColumn,
/// GetItemState and GetNextItem. Rectangles are in the control's client coordinates.
template <class Control, class Base>
class AUTLListCtrlT : public Base
{
public:
    using Base::Base;
    using Base::Create;

    /// For a wxControl base.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator, const wxString& name)
    {
        if (!Base::Create(parent, id, pos, size, style, validator, name))
            return false;
        ConnectChildControls();
        return true;
    }

    /// To be called again once the control has made its header window and its row window.
    void ConnectChildControls() { m_answers.ConnectChildControls(); }

    bool ProcessEvent(wxEvent& event) override
    {
        const auto result = m_answers.Process(event);
        return result ? *result : Base::ProcessEvent(event);
    }

    // A control that has more to say hides these with its own.

    int GetItemType(int /*row*/, int /*column*/) const { return CellType::Text; }
    wxWindow* GetHeaderWindow() const { return nullptr; }
    wxWindow* GetRowWindow() const { return nullptr; }
    /// Null, since GTK's scroll bars are not windows.
    wxWindow* GetScrollBar(int /*orient*/) const { return nullptr; }

private:
    class Answers : public ListCtrlAnswers
    {
    public:
        explicit Answers(wxWindow& control) : ListCtrlAnswers(control) {}

    private:
        const Control& List() const { return static_cast<const Control&>(m_control); }

        int GetItemCount() const override { return static_cast<int>(List().GetItemCount()); }
        int GetColumnCount() const override { return static_cast<int>(List().GetColumnCount()); }
        int GetTopItem() const override { return static_cast<int>(List().GetTopItem()); }
        bool GetItem(wxListItem& item) const override { return List().GetItem(item); }
        bool GetColumn(int column, wxListItem& item) const override { return List().GetColumn(column, item); }
        int GetItemType(int row, int column) const override { return List().GetItemType(row, column); }
        wxWindow* GetHeaderWindow() const override { return List().GetHeaderWindow(); }
        wxWindow* GetRowWindow() const override { return List().GetRowWindow(); }
        wxWindow* GetScrollBar(int orient) const override { return List().GetScrollBar(orient); }

        bool IsSelected(int row) const override
        {
            return (List().GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED) != 0;
        }

        int GetNextSelected(int row) const override
        {
            return static_cast<int>(List().GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
        }

        std::optional<wxRect> GetRowRect(int row) const override
        {
            wxRect rect;
            return List().GetItemRect(row, rect, wxLIST_RECT_BOUNDS) ? std::optional(rect) : std::nullopt;
        }

        std::optional<wxRect> GetCellRect(int row, int column) const override
        {
            wxRect rect;
            const bool found = List().GetSubItemRect(row, column, rect, wxLIST_RECT_BOUNDS);
            return found ? std::optional(rect) : std::nullopt;
        }
    };

    Answers m_answers{*this};
};
