#pragma once

#include "main/AbstractFeatureView.h"

/// The page of every sub-tab whose feature this version lacks.
class UnavailableView : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void CreateDefaultView() override;
    long Populate() override { return Filled; }
};
