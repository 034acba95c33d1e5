#pragma once
/*
 * The library lock. Library operations are not re-entrant (file-level task
 * blocks, shared tables, one scratch buffer), yet they are started from the GUI,
 * loader, batch, RAW-preview and alignment threads. Every entry point that
 * touches shared state holds this one recursive lock, so two operations never
 * overlap. Task functions running on the pool never take it (their caller holds
 * it while it waits for them).
 */
#ifdef __cplusplus
extern "C" {
#endif
void MP_LibLock(void);
void MP_LibUnlock(void);
#ifdef __cplusplus
}

struct MP_LibGuard {
    MP_LibGuard() { MP_LibLock(); }
    ~MP_LibGuard() { MP_LibUnlock(); }
    MP_LibGuard(const MP_LibGuard &) = delete;
    MP_LibGuard &operator=(const MP_LibGuard &) = delete;
};
#endif
