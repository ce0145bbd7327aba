// The analysis panel and the information grid as laid out.
#include "tests/app_layout/layout_probe.h"

namespace {

// Builds one list of (check box, expected start value) pairs and checks each in turn: the seven
// channel boxes 1041 to 1047 and the nine Wave, Math, Calc and Show boxes start ticked, while the
// four browser boxes 1073, 1075, 1077 and 1079 and Force Alfa/Beta start clear, 21 rows in all.
TEST(GuiFrameState, CheckBoxesStartTickedOrClearAsLaidOut)
{
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    std::vector<std::pair<wxWindow*, bool>> rows;
    for (int id = 1041; id <= 1047; ++id)
        rows.push_back({Find(&f, id), true});
    // Each member is cast to wxWindow* so the braced list has one element type, the same as the
    // first half of each row pair.
    for (wxWindow* box : {static_cast<wxWindow*>(f.m_checkWave), static_cast<wxWindow*>(f.m_checkMath1),
                          static_cast<wxWindow*>(f.m_checkMath2), static_cast<wxWindow*>(f.m_checkCalcV),
                          static_cast<wxWindow*>(f.m_checkShowV), static_cast<wxWindow*>(f.m_checkCalcL),
                          static_cast<wxWindow*>(f.m_checkShowL), static_cast<wxWindow*>(f.m_checkCalcT),
                          static_cast<wxWindow*>(f.m_checkShowT)})
        rows.push_back({box, true});
    for (int id : {1073, 1075, 1077, 1079})
        rows.push_back({Find(&f, id), false});
    rows.push_back({f.m_checkForceAB, false});
    for (const auto& row : rows) {
        // A window that is not a check box casts to null, and so does a null Find result, so the
        // ASSERT below ends the test before GetValue would be called on null.
        wxCheckBox* box = dynamic_cast<wxCheckBox*>(row.first);
        ASSERT_NE(box, nullptr);
        // The box's caption is traced, so a failing row can be told apart among the 21 without
        // knowing its id.
        SCOPED_TRACE(box->GetLabel().utf8_str().data());
        EXPECT_EQ(box->GetValue(), row.second);
        // Every box, with or without a fixed id, is expected under the same window name.
        EXPECT_EQ(box->GetName(), wxString("check"));
    }
}

// Checks the information grid's shape, editing and sizing flags, and its empty start state on a
// fresh frame.
TEST(GuiFrameGrids, InformationGridIsTwoBySevenAndEditableAsBuilt)
{
    ProbePtr frame = NewProbe();
    wxGrid* grid = frame->m_gridData;
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetNumberCols(), 7);
    EXPECT_TRUE(grid->IsEditable());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid->GetColLabelSize(), 30);
    EXPECT_EQ(grid->GetRowLabelSize(), 80);
    EXPECT_TRUE(grid->CanDragColSize(0));
    EXPECT_TRUE(grid->CanDragRowSize(0));
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_FALSE(grid->CanDragColMove());
    // Both values start at 0 and are overwritten by GetDefaultCellAlignment, so a centred default
    // shows as wxALIGN_CENTRE in each.
    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_CENTRE);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);
    // All 14 cells (2 rows by 7 columns) start as empty strings.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_TRUE(grid->GetCellValue(row, column).empty());
    // The far corner, row 1 and column 6, is written and read back, so the table really holds 2 by
    // 7 cells and accepts values.
    grid->SetCellValue(1, 6, wxT("12.5"));
    EXPECT_EQ(grid->GetCellValue(1, 6), wxString("12.5"));
}

// Expected order: ids 1033 to 1047 (zoom, navigation and channel boxes), then the Wave and Math
// boxes, which have no fixed id, then 1049 to 1059; the label 1048 is not in the list.
TEST(GuiFrameState, AnalysisPanelTakesTabInTheOrderItShowsItsControls)
{
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    std::vector<wxWindow*> order;
    for (int id = 1033; id <= 1047; ++id)
        order.push_back(Find(&f, id));
    for (wxWindow* box : {f.m_checkWave, f.m_checkMath1, f.m_checkMath2})
        order.push_back(box);
    for (int id = 1049; id <= 1059; ++id)
        order.push_back(Find(&f, id));
    ExpectTabOrder(f.m_panelAnalysis, order);
}

TEST(GuiFrameState, OnlyZoomFftAndRmsButtonsCarryToolTipsAsBuilt)
{
    ProbePtr frame = NewProbe();
    // Only these five ids carry a tip; any id not in the map must report empty tip text.
    const std::map<int, wxString> tips = {
        {1033, "Zoom x1"}, {1035, "Zoom -"}, {1036, "Zoom +"}, {1053, "FFT"}, {1058, "RMS"}};
    // 19 ids: the picture buttons 1033 to 1040 and 1049 to 1059.
    for (int id : {1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1049, 1050, 1051, 1052, 1053,
                   1054, 1055, 1056, 1057, 1058, 1059}) {
        wxWindow* button = Find(frame.get(), id);
        ASSERT_NE(button, nullptr) << id;
        const auto tip = tips.find(id);
        // map::find returns end() for ids without a tip, and an empty wxString is expected for
        // those.
        EXPECT_EQ(button->GetToolTipText(), tip != tips.end() ? tip->second : wxString()) << id;
    }
}

// Same row: equal top; below: starts under the bottom of the other.
TEST(GuiFrameSizers, AnalysisPanelArrangesItsButtonsInRows)
{
    // The panel starts hidden and a hidden window gets no room from its sizer, so it is shown and
    // the frame laid out before any rectangle is read.
    ProbePtr frame = NewProbe();
    frame->m_panelAnalysis->Show();
    frame->Layout();
    // The lambdas look the window up and read its rectangle on every call, so they see the
    // positions set by the Layout above.
    auto top = [&](int id) { return Find(frame.get(), id)->GetRect().GetTop(); };
    auto bottom = [&](int id) { return Find(frame.get(), id)->GetRect().GetBottom(); };
    auto left = [&](int id) { return Find(frame.get(), id)->GetRect().GetLeft(); };
    const std::vector<std::vector<int>> rows = {
        {1033, 1034, 1035, 1036},
        {1037, 1038, 1039, 1040},
        {1041, 1042, 1043, 1044, 1045, 1046, 1047},
        {1049, 1050, 1051},
        {1052, 1053, 1054},
        {1055, 1056, 1057, 1058, 1059},
    };
    // For each row, every button shares the first button's top and stands to the right of the one
    // before it; each row's first button must start below the previous row's first button.
    // GetBottom is top plus height minus 1, so a row at top 10 with height 24 ends at 33 and the
    // next must start at 34 or lower down.
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].front());
        for (size_t k = 1; k < rows[r].size(); ++k) {
            EXPECT_EQ(top(rows[r][k]), top(rows[r][0])) << rows[r][k];
            EXPECT_GT(left(rows[r][k]), left(rows[r][k - 1])) << rows[r][k];
        }
        if (r > 0) {
            EXPECT_GT(top(rows[r][0]), bottom(rows[r - 1][0]));
        }
    }
    // Navigation buttons stand under the zoom buttons, column by column.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(left(1037 + k), left(1033 + k)) << k;
    // The four data lines one under another, after the math row.
    for (int id = 1060; id <= 1063; ++id)
        EXPECT_GT(top(id), bottom(id == 1060 ? 1055 : id - 1)) << id;
}

}  // namespace
