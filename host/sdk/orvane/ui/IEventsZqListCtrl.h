#pragma once

/// What the operator did to a list that is fed by a data source.
enum enumZqListCtrlUIEventTypes
{
    ZqListEvent_SelectionChanged = 1,
    ZqListEvent_ColumnsChanged = 3, ///< The column layout has been written back to the data source.
    ZqListEvent_RightClick = 7,
    ZqListEvent_Activated = 8,
    ZqListEvent_HeaderClick = 10, ///< The value is the column, counted as the list shows them.
    ZqListEvent_HeaderRightClick = 11,
    ZqListEvent_BeginDrag = 12,
};

/// Hears the operator of a list that is fed by an IDataZqListCtrl. It must outlive the list.
class IEventsZqListCtrl
{
public:
    static constexpr long Handled = 0;
    static constexpr long NotHandled = -3014;

    virtual ~IEventsZqListCtrl() = default;

    /// Gives Handled or NotHandled.
    virtual long OnUIEvent(enumZqListCtrlUIEventTypes type, long value) = 0;
};
