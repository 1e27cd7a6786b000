// velmora: the planner on the desktop.

#include "desktop/velmora_app.h"

int main(int argc, char** argv) {
    return velmora::desktop::runVelmora(argc, argv);
}
