"""The page as a screen reader gets it, from chromium's own accessibility tree: the panel's groups
read heading first, then row after row, each row's label before its boxes, with the desktop's
names."""

from webtest import PageTestCase


def walk(nodes):
    """The tree's nodes in reading order: depth first from the root, as a reader's browse mode
    goes."""
    by_id = {node["nodeId"]: node for node in nodes}
    children = {child for node in nodes for child in node.get("childIds", [])}
    roots = [node for node in nodes if node["nodeId"] not in children]
    order = []
    stack = list(reversed(roots))
    while stack:
        node = stack.pop()
        order.append(node)
        stack.extend(by_id[child] for child in reversed(node.get("childIds", [])) if child in by_id)
    return order


def text(node, key):
    return node.get(key, {}).get("value", "")


def role(node):
    return text(node, "role")


class ReadingTest(PageTestCase):
    def tree(self):
        return walk(self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"])

    def test_groups_read_row_by_row(self):
        expected = ["Box"]
        for corner in ("A", "B", "C", "D", "A'", "B'", "C'", "D'"):
            expected += [f"{corner} ="] + [f"{corner}, {axis}" for axis in "xyz"]
        expected.append("Projection")
        for image in ("i'", "j'", "k'"):
            expected += [f"{image} ="] + [f"{image}, {axis}" for axis in "xy"]
        expected.append("Scale")
        for axis in "xy":
            expected += [f"{axis} =", f"Scale {axis}, from", f"Scale {axis}, to"]

        self.load()
        read = []
        for node in self.tree():
            if node.get("ignored"):
                continue
            name = " ".join(text(node, "name").split())
            # A label's words, or a box's name; the inline text inside a label repeats it.
            if role(node) == "textbox" or (role(node) == "StaticText" and name in expected):
                read.append(name)
        first = read.index("Box")
        self.assertEqual(read[first : first + len(expected)], expected)
