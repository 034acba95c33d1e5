#pragma once
// The library's progress entry C_AddMessage reaches C_ForwardMessage through
// the task layer's table, which forwards to one replaceable sink.
// The progress window installs its own; tests install a recorder.
#ifdef __cplusplus
extern "C" {
#endif
typedef void (*MP_ProgressSink)(int category, float progress);
/* Installs a sink (null: messages are dropped); returns the previous one. */
MP_ProgressSink C_SetMessageSink(MP_ProgressSink sink);
/* Hands one message to the installed sink. */
void C_ForwardMessage(int category, float progress);
#ifdef __cplusplus
}
#endif
