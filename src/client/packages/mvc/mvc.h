#pragma once

// What nearly every view's file needs: the bases and their registration, the widgets, and the core services.

#include "client/Utils.h"
#include "client/app/UIManager.h"
#include "client/config.h"
#include "client/extend/stringEx.h"
#include "client/model/GlobalUserItem.h"
#include "client/model/TextTable.h"
#include "client/net/Dispatcher.h"
#include "client/packages/mvc/PopboxBaseView.h"
#include "client/packages/mvc/ViewBase.h"
#include "engine/Engine.h"
