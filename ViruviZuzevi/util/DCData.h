#pragma once

class ZAZE_DataSource;

/// The current server, and whether a modal window is open. For the interface thread.
class DCData
{
public:
    static DCData& Instance();

    ZAZE_DataSource* GetDataSource() const { return m_dataSource; }
    void SetDataSource(ZAZE_DataSource* source) { m_dataSource = source; }
    /// Whether a server is selected, connected and usable.
    bool IsValidDataSource() const;

    /// Modal windows nest: this holds until the outermost has closed.
    bool IsModalWndOpened() const { return m_modalDepth > 0; }
    /// Use RunModal() or a ModalScope, which keep the calls in pairs.
    void ModalWndOpened(bool opened);

private:
    ZAZE_DataSource* m_dataSource = nullptr;
    int m_modalDepth = 0;
};
