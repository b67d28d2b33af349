/*
 * Looks up the toolkit function tables that the abuse client calls directly, once, when the struct
 * is built from a host, and keeps a typed pointer to each. The struct does not own the tables and
 * releases nothing, so copies of it share them. The host must be ready to answer for these suites
 * when the struct is constructed, since nothing here asks again later.
 */
#pragma once

#include "host/library/Host.h"
#include "kiv/ZELCheckBoxSuite.h"
#include "kiv/ZELEventSuite.h"
#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELHierarchyListBoxSuite.h"
#include "kiv/ZELIDSuite.h"
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPaneSuite.h"
#include "kiv/ZELPicturePushButtonSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "kiv/ZELRadioButtonSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "kiv/ZELVisualObjectSuite.h"
#include "kiv/ZELWindowSuite.h"

// The newest table of each toolkit suite that the client uses directly.
struct ToolkitSuites {
  // The macro makes the type, the name constant and the version constant from one word:
  // KIV_NEWEST(ZELTabSuite) becomes host.Peek<ZELTabSuite>(kZELTabSuite, kZELTabSuiteVersion). A
  // table therefore cannot be read as one suite's type after being asked for under another's name
  // or version.
  explicit ToolkitSuites(KIVHost::Host& host)
#define KIV_NEWEST(suite) host.Peek<suite>(k##suite, k##suite##Version)
      : check_boxes(KIV_NEWEST(ZELCheckBoxSuite)),
        events(KIV_NEWEST(ZELEventSuite)),
        group_boxes(KIV_NEWEST(ZELGroupBoxSuite)),
        hierarchy_lists(KIV_NEWEST(ZELHierarchyListBoxSuite)),
        ids(KIV_NEWEST(ZELIDSuite)),
        images(KIV_NEWEST(ZELImageSuite)),
        items(KIV_NEWEST(ZELItemSuite)),
        tables(KIV_NEWEST(ZELMultiColumnListViewSuite)),
        panes(KIV_NEWEST(ZELPaneSuite)),
        picture_buttons(KIV_NEWEST(ZELPicturePushButtonSuite)),
        pictures(KIV_NEWEST(ZELPictureStaticSuite)),
        popup_lists(KIV_NEWEST(ZELPopupListSuite)),
        push_buttons(KIV_NEWEST(ZELPushButtonSuite)),
        radio_groups(KIV_NEWEST(ZELRadioButtonGroupSuite)),
        radio_buttons(KIV_NEWEST(ZELRadioButtonSuite)),
        scrolling_views(KIV_NEWEST(ZELScrollingViewSuite)),
        sliders(KIV_NEWEST(ZELSliderSuite)),
        tab_groups(KIV_NEWEST(ZELTabGroupSuite)),
        tabs(KIV_NEWEST(ZELTabSuite)),
        texts(KIV_NEWEST(ZELTextControlSuite)),
        text_popups(KIV_NEWEST(ZELTextEditPopupSuite)),
        objects(KIV_NEWEST(ZELVisualObjectSuite)),
        windows(KIV_NEWEST(ZELWindowSuite)) {
  }
#undef KIV_NEWEST

  // Members are initialised in the order of these declarations, whatever the order of the
  // constructor's list, so a new suite goes in the same place in both.
  const ZELCheckBoxSuite* check_boxes;
  const ZELEventSuite* events;
  const ZELGroupBoxSuite* group_boxes;
  const ZELHierarchyListBoxSuite* hierarchy_lists;
  const ZELIDSuite* ids;
  const ZELImageSuite* images;
  const ZELItemSuite* items;
  // The suite of the multi-column list view; the name does not refer to function tables.
  const ZELMultiColumnListViewSuite* tables;
  const ZELPaneSuite* panes;
  const ZELPicturePushButtonSuite* picture_buttons;
  const ZELPictureStaticSuite* pictures;
  const ZELPopupListSuite* popup_lists;
  const ZELPushButtonSuite* push_buttons;
  const ZELRadioButtonGroupSuite* radio_groups;
  const ZELRadioButtonSuite* radio_buttons;
  const ZELScrollingViewSuite* scrolling_views;
  const ZELSliderSuite* sliders;
  const ZELTabGroupSuite* tab_groups;
  const ZELTabSuite* tabs;
  const ZELTextControlSuite* texts;
  const ZELTextEditPopupSuite* text_popups;
  const ZELVisualObjectSuite* objects;
  const ZELWindowSuite* windows;
};
