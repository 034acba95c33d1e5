/*
 * Keeps one unowned host pointer for the process; uninstalling a replaced host leaves its
 * successor.
 */
#include "ikithost.h"

namespace {
IKitHost *g_pKitHost = nullptr;
}

IKitHost *IKitHost::Current() { return g_pKitHost; }

void IKitHost::Install(IKitHost *host) { g_pKitHost = host; }

void IKitHost::Uninstall(IKitHost *host)
{
    if (g_pKitHost == host)
        g_pKitHost = nullptr;
}
