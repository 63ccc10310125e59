/*
 * Builds a plain GameLayer through createGameNode; the three button updates have empty bodies.
 */
#include "rewards/Gift.h"

#include "shell/CreateFunc.h"

Gift* Gift::create() { return createGameNode<Gift>(); }

Gift::~Gift() = default;

bool Gift::init() { return GameLayer::init(); }

void Gift::updateVideoButton() {}

void Gift::updateShareButton() {}

void Gift::updateLoginButton() {}
