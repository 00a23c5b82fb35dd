#pragma once

/// The words of the accessibility queries. They are compared exactly.
namespace AX
{

// Attributes
inline constexpr char Children[] = "AXChildren";
inline constexpr char Columns[] = "AXColumns";
inline constexpr char Contents[] = "AXContents";
inline constexpr char Disclosing[] = "AXDisclosing";
inline constexpr char Element[] = "AXElement";
inline constexpr char Enabled[] = "AXEnabled";
inline constexpr char Focused[] = "AXFocused";
inline constexpr char Header[] = "AXHeader";
inline constexpr char HorizontalScrollBar[] = "AXHorizontalScrollBar";
inline constexpr char Index[] = "AXIndex";
inline constexpr char MaxValue[] = "AXMaxValue";
inline constexpr char MinValue[] = "AXMinValue";
inline constexpr char Orientation[] = "AXOrientation";
inline constexpr char Parent[] = "AXParent";
inline constexpr char Position[] = "AXPosition";
inline constexpr char Role[] = "AXRole";
inline constexpr char RoleDescription[] = "AXRoleDescription";
inline constexpr char Rows[] = "AXRows";
inline constexpr char Selected[] = "AXSelected";
inline constexpr char SelectedChildren[] = "AXSelectedChildren";
inline constexpr char SelectedColumns[] = "AXSelectedColumns";
inline constexpr char SelectedRows[] = "AXSelectedRows";
inline constexpr char Size[] = "AXSize";
inline constexpr char Subrole[] = "AXSubrole";
inline constexpr char Tabs[] = "AXTabs";
inline constexpr char Title[] = "AXTitle";
inline constexpr char TopLevelUIElement[] = "AXTopLevelUIElement";
inline constexpr char Value[] = "AXValue";
inline constexpr char VerticalScrollBar[] = "AXVerticalScrollBar";
inline constexpr char VisibleChildren[] = "AXVisibleChildren";
inline constexpr char VisibleColumns[] = "AXVisibleColumns";
inline constexpr char VisibleRows[] = "AXVisibleRows";
inline constexpr char Window[] = "AXWindow";

// Actions
inline constexpr char PressAction[] = "AXPressAction";

// Answers to Orientation
inline constexpr char Horizontal[] = "AXHorizontalOrientationValue";
inline constexpr char Vertical[] = "AXVerticalOrientationValue";

/// The answers to Role and RoleDescription.
struct RoleNames
{
    const char* role;
    const char* description;
};

inline constexpr RoleNames Button{"AXButton", "button"};
inline constexpr RoleNames CheckBox{"AXCheckBox", "check box"};
inline constexpr RoleNames Column{"AXColumn", "column"};
inline constexpr RoleNames DisclosureTriangle{"AXDisclosureTriangle", "disclosure triangle"};
inline constexpr RoleNames Group{"AXGroup", "group"};
inline constexpr RoleNames List{"AXList", "list"};
inline constexpr RoleNames Outline{"AXOutline", "outline"};
inline constexpr RoleNames RadioButton{"AXRadioButton", "radio button"};
inline constexpr RoleNames Row{"AXRow", "outline row"};
inline constexpr RoleNames RowsGroup{"AXRows", "outline rows"};
inline constexpr RoleNames ScrollArea{"AXScrollArea", "scroll area"};
inline constexpr RoleNames Slider{"AXSlider", "slide"};
inline constexpr RoleNames StaticText{"AXStaticText", "text"};
inline constexpr RoleNames Tab{"AXRadioButton", "tab"};
inline constexpr RoleNames TabGroup{"AXTabGroup", "tab group"};
inline constexpr RoleNames TextField{"AXTextField", "text field"};

} // namespace AX
