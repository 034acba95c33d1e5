#pragma once
// The library's progress entry C_AddMessage forwards to one replaceable sink.
// The progress window installs its own; tests install a recorder.
#ifdef __cplusplus
extern "C" {
#endif
typedef void (*MP_ProgressSink)(int category, float progress);
/* Installs a sink (null: messages are dropped); returns the previous one. */
MP_ProgressSink C_SetMessageSink(MP_ProgressSink sink);
#ifdef __cplusplus
}
#endif
