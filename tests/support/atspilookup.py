# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""The AT-SPI lookups and actions the tests that drive the program through its accessibility
interface share: the program found on the desktop, a control found by name and role, a
label read, a button pressed, a box filled. Every wait is bounded.

The tests in tests/app put this folder on their path:
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
"""
import time

import pyatspi

TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


def wait_for(what, find, timeout=20.0):
    """What `find` returns once it is no longer None, asked every 0.1 s for `timeout` s."""
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError("not found through AT-SPI: " + what)


def application():
    """The running program on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "Drillmate":
            return child
    return None


def has_role(node, roles):
    """Roles are compared as constants: their names as text differ between AT-SPI versions
    ("push button", "button")."""
    return node.getRole() in (roles if isinstance(roles, tuple) else (roles,))


def descendant(root, name, roles=None, trimmed=False):
    """The first control named `name` (of one of `roles`, if given), or None; with `trimmed`,
    names are compared without the white space around them, as a box's message may end."""
    def same(node_name):
        return node_name.strip() == name.strip() if trimmed else node_name == name
    return pyatspi.findDescendant(
        root, lambda node: node is not None and same(node.name)
        and (roles is None or has_role(node, roles)))


def find(root, name, roles=None, trimmed=False):
    """The control named `name`, waited for."""
    return wait_for("%s '%s'" % (roles, name), lambda: descendant(root, name, roles, trimmed))


def find_message(root, text):
    """A box's message, or a window, by its text without the white space around it."""
    return find(root, text, None, trimmed=True)


def menu_item(window, name):
    return find(window, name, pyatspi.ROLE_MENU_ITEM, trimmed=True)


def count(root, name, roles=None):
    """How many controls are named `name`, white space around it aside."""
    return len(pyatspi.findAllDescendants(
        root, lambda node: node is not None and node.name.strip() == name.strip()
        and (roles is None or has_role(node, roles))))


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "toggle"):
            action.doAction(index)
            return
    raise AssertionError("no press action on " + node.name)


def toggle(node):
    """The action switch access and screen readers run to choose an option."""
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() == "toggle":
            action.doAction(index)
            return
    press(node)


def released(node):
    """Waits until the button NODE is up again after press() or try_actions(). Qt's press
    action holds the button down and clicks it 100 ms later, in the one event handler that
    lets it go; the action returns once the button is down. So a fresh read that finds it up
    is answered after the click has been handled, and so is every read after it. The cache is
    cleared first: a cached state could be the one from before the press."""
    def up():
        node.clear_cache()
        return True if not node.getState().contains(pyatspi.STATE_PRESSED) else None
    wait_for("'%s' let go" % node.name, up, 5)


def try_actions(node):
    """Runs every press, click or toggle action the control offers; a disabled one offers none."""
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "toggle"):
            action.doAction(index)


def type_into(root, name, text, roles=TEXT_ROLES, trimmed=False):
    find(root, name, roles, trimmed).queryEditableText().setTextContents(text)


def text_of(root, name):
    return find(root, name, TEXT_ROLES).queryText().getText(0, -1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def read(root, name):
    """A label is named by what it is for and what it shows ("Right 3"); its text alone is its
    description."""
    return wait_for("label '%s'" % name, lambda: pyatspi.findDescendant(
        root, lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL
        and (node.name == name or node.name.startswith(name + " ")))).description
