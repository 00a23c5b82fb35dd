#include "util/DCData.h"

#include <orvane/framework/DataSource.h>

#include <loki/Singleton.h>

#include <algorithm>

DCData& DCData::Instance()
{
    return Loki::SingletonHolder<DCData>::Instance();
}

bool DCData::IsValidDataSource() const
{
    return m_dataSource && (m_dataSource->getState() & DataSourceState::Connected) &&
           m_dataSource->getStatus() == 0;
}

void DCData::ModalWndOpened(bool opened)
{
    m_modalDepth = std::max(0, m_modalDepth + (opened ? 1 : -1));
}
