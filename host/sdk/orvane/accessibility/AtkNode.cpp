/*
 * Turns ATK's questions into accessibility queries to a window, or to the part of it that the
 * descriptor names, and turns the answers into ATK's roles, states and values. The queries go
 * through Get, Lists and a few direct calls, all of which come up empty once the window is gone.
 * An empty result tells the adapter to use its fallback. Only the last name and the last list of
 * children are kept, because callers receive pointers into them.
 */
#include <orvane/accessibility/AtkNode.h>

#include <orvane/accessibility/Names.h>
#include <orvane/accessibility/Queries.h>
#include <orvane/accessibility/Reply.h>

#include <wx/stattext.h>

#include <algorithm>

namespace
{

// Role and role description must both match an entry; a pair that is not here becomes
// ATK_ROLE_UNKNOWN.
const std::pair<AX::RoleNames, AtkRole> Roles[] = {
    {AX::Button, ATK_ROLE_PUSH_BUTTON},
    {AX::CheckBox, ATK_ROLE_CHECK_BOX},
    {AX::Column, ATK_ROLE_TABLE_COLUMN_HEADER},
    {AX::DisclosureTriangle, ATK_ROLE_TOGGLE_BUTTON},
    {AX::Group, ATK_ROLE_GROUPING},
    {AX::List, ATK_ROLE_LIST},
    {AX::Outline, ATK_ROLE_TABLE},
    {AX::RadioButton, ATK_ROLE_RADIO_BUTTON},
    {AX::Row, ATK_ROLE_TABLE_ROW},
    {AX::RowsGroup, ATK_ROLE_GROUPING},
    {AX::ScrollArea, ATK_ROLE_VIEWPORT},
    {AX::Slider, ATK_ROLE_SLIDER},
    {AX::StaticText, ATK_ROLE_TABLE_CELL},
    {AX::Tab, ATK_ROLE_PAGE_TAB},
    {AX::TabGroup, ATK_ROLE_PAGE_TAB_LIST},
    {AX::TextField, ATK_ROLE_TABLE_CELL},
};

/// For the roles whose value is a state: what they can be, and what they are while the value is not 0.
const std::tuple<AtkRole, AtkStateType, AtkStateType> ValueStates[] = {
    {ATK_ROLE_CHECK_BOX, ATK_STATE_CHECKABLE, ATK_STATE_CHECKED},
    {ATK_ROLE_RADIO_BUTTON, ATK_STATE_CHECKABLE, ATK_STATE_CHECKED},
    {ATK_ROLE_TOGGLE_BUTTON, ATK_STATE_EXPANDABLE, ATK_STATE_EXPANDED},
    {ATK_ROLE_PAGE_TAB, ATK_STATE_SELECTABLE, ATK_STATE_SELECTED},
};

void AddIf(bool condition, AtkStateSet* states, AtkStateType state)
{
    if (condition)
        atk_state_set_add_state(states, state);
}

} // namespace

// The weak reference is cleared only late in a window's destruction, so a window that is already
// being deleted is treated as gone too.
wxWindow* AtkNode::GetWindow() const
{
    return m_window && !m_window->IsBeingDeleted() ? m_window.get() : nullptr;
}

// Empty both when the window has gone and when it does not answer; callers treat the two alike.
template <class Type>
std::optional<Type> AtkNode::Get(const char* attribute) const
{
    return GetWindow() ? Ask<Type>({m_window, m_descriptor}, attribute) : std::nullopt;
}

// Looks only at the attribute names, which spares the window from building the value, such as a
// long list of rows.
bool AtkNode::Lists(const char* attribute) const
{
    return GetWindow() &&
           std::ranges::count(AskAttributeNames({m_window, m_descriptor}), wxString(attribute)) > 0;
}

std::optional<AtkRole> AtkNode::GetRole() const
{
    // GTK cannot read a text that the toolkit draws itself, such as a link.
    if (dynamic_cast<const wxStaticTextBase*>(GetWindow()))
        return ATK_ROLE_LABEL;

    const auto role = Get<wxString>(AX::Role);
    if (!role)
        return std::nullopt;
    // Must come before the table, which would make a cell of it: a static text that can be
    // selected is an item of a list.
    if (role == AX::StaticText.role && Lists(AX::Selected))
        return ATK_ROLE_LIST_ITEM;

    const auto description = Get<wxString>(AX::RoleDescription);
    for (const auto& [names, atkRole] : Roles)
    {
        if (role == names.role && description == names.description)
            return atkRole;
    }
    return ATK_ROLE_UNKNOWN;
}

// Tries the title, then the value, then a toggle button's label.
const char* AtkNode::GetName()
{
    auto name = Get<wxString>(AX::Title);
    if (!name)
        name = Get<wxString>(AX::Value);
    if (!name && GetRole() == ATK_ROLE_TOGGLE_BUTTON)
        name = m_window->GetLabel();
    // Overrides whatever was found above. GetLabelText drops the mnemonic marks, so "&Open" is
    // read as "Open".
    if (const auto* text = dynamic_cast<const wxStaticTextBase*>(GetWindow()))
        name = text->GetLabelText();
    if (!name)
        return nullptr;

    // The caller gets a bare pointer, so the UTF-8 text has to live in the node.
    m_name = name->utf8_string();
    return m_name.c_str();
}

std::optional<AtkNode::Range> AtkNode::GetRange() const
{
    // All three are needed. A tab, for one, has a value but no bounds, and so has no range.
    const auto value = Get<int>(AX::Value);
    const auto min = Get<int>(AX::MinValue);
    const auto max = Get<int>(AX::MaxValue);
    return value && min && max ? std::optional(Range{*value, *min, *max}) : std::nullopt;
}

std::optional<wxRect> AtkNode::GetScreenRect() const
{
    return GetWindow() ? AskFrame({m_window, m_descriptor}) : std::nullopt;
}

void AtkNode::AddStates(AtkStateSet* states) const
{
    const std::optional<AtkRole> role = GetRole();
    // Without a role, an element is reported as defunct, while a window keeps just the states that
    // GTK gave it.
    if (!role)
        return AddIf(m_descriptor.has_value(), states, ATK_STATE_DEFUNCT);
    if (m_descriptor)
        AddElementStates(states);

    // A selected tab has value 1 and gets both SELECTABLE and SELECTED; the others have value 0
    // and get SELECTABLE alone.
    for (const auto& [valueRole, ability, state] : ValueStates)
    {
        AddIf(role == valueRole, states, ability);
        AddIf(role == valueRole && Get<int>(AX::Value).value_or(0) != 0, states, state);
    }
    if (const auto orientation = Get<wxString>(AX::Orientation))
        atk_state_set_add_state(states,
                                orientation == AX::Vertical ? ATK_STATE_VERTICAL : ATK_STATE_HORIZONTAL);

    // Keeps the bus from fetching every row of a long list unasked.
    AddIf(Lists(AX::VisibleRows) || Lists(AX::VisibleChildren), states, ATK_STATE_MANAGES_DESCENDANTS);
}

// Uses m_window unchecked, which holds because AddStates comes here only after GetRole has had an
// answer from a live window.
void AtkNode::AddElementStates(AtkStateSet* states) const
{
    // An element stands for a position, whose content changes without notice: clients must not cache it.
    atk_state_set_add_state(states, ATK_STATE_TRANSIENT);
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);

    // In a window that covers y from 100 to 299, a row at y 320 is visible but not showing.
    const auto rect = GetScreenRect();
    AddIf(rect && HasScreenPlace(*m_window) && rect->Intersects(m_window->GetScreenRect()), states,
          ATK_STATE_SHOWING);
    AddIf(m_window->IsEnabled(), states, ATK_STATE_ENABLED);
    AddIf(m_window->IsEnabled(), states, ATK_STATE_SENSITIVE);

    // An answer of false still means that the element can be selected; no answer means that it
    // cannot.
    const auto selected = Get<bool>(AX::Selected);
    AddIf(selected.has_value(), states, ATK_STATE_SELECTABLE);
    AddIf(selected == true, states, ATK_STATE_SELECTED);
}

bool AtkNode::CanPress() const
{
    return GetWindow() &&
           std::ranges::count(AskActionNames({m_window, m_descriptor}), wxString(AX::PressAction)) > 0;
}

// Call it only after CanPress, since the window is used unchecked. The lambda copies the id
// instead of holding the node, which may go first. The call is queued on the window itself, so it
// is dropped if the window is destroyed before it runs.
void AtkNode::Press() const
{
    m_window->CallAfter([id = AccessibleId{m_window, m_descriptor}] { PerformAction(id, AX::PressAction); });
}

// Replaces the kept list even when there is no answer, which ends the validity of pointers from
// GetChild. An empty list gives 0, no answer gives nullopt.
std::optional<int> AtkNode::CountChildren()
{
    auto children = Get<AccessibleArray>(AX::Children);
    const bool answered = children.has_value();
    m_children = std::move(children).value_or(AccessibleArray());
    return answered ? std::optional(static_cast<int>(m_children.size())) : std::nullopt;
}

const AccessibleElement* AtkNode::GetChild(int index)
{
    // The cast makes a negative index huge, so it fails as well. The test has to precede the
    // access to m_children below. If the window is gone, the recount empties the list and the
    // result is null.
    const auto isKnown = [this, index] { return static_cast<size_t>(index) < m_children.size(); };
    // A child that is a window may have gone since the count.
    if (!GetWindow() || !isKnown() || !m_children[index].id.descriptor)
        CountChildren();
    return isKnown() ? &m_children[index] : nullptr;
}
