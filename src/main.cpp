/*
 * Passes the arguments to PlayerApp::run and returns its exit code.
 */
#include "app/PlayerApp.h"

int main(int argc, char** argv) {
    return orvane::PlayerApp::run(argc, argv);
}
