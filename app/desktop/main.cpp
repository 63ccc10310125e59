#include "engine/platform/Application.h"
#include "shell/AppDelegate.h"

int main() {
    AppDelegate app;
    return app.run(eng::RunOptions());
}
