#pragma once
// Marks a text of the configuration's vocabulary that the window shows and
// the language file has no line for, so the translation tools (lupdate)
// collect it under the context "ConfigTexts"; the window translates it as it
// shows it. The configuration itself keeps its texts as they are. The
// marker is the one lupdate knows by name, defined as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
