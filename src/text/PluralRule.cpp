// The plural rule's reader (a recursive descent over gettext's C subset, precedences as in C) and
// its evaluation.

#include "PluralRule.h"

#include <cctype>

// Turns a plural expression into a tree held in one vector and works out from it which message
// form a count takes. Each precedence level is a method that asks the next tighter one for its
// operands, from Conditional down to Primary, and returns a node's index or -1; a -1 is passed up
// through all levels, so one fault refuses the whole rule. Operands are appended before their
// operator, so a node's operands stand before it. Read finds the two values in the header's text
// and runs the parser; FormOf later walks the tree through Evaluate.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    // The whole expression, up to a ";" or the end; -1 when it is not one.
    int Whole() {
        const int root = Conditional();
        // The descent stops at the first character it cannot use, so the rest must be looked at
        // here: "n 1" reads n as a complete expression and is refused for the 1.
        SkipBlanks();
        // A longer rule would be evaluated as deep as it is long; the longest language's has 30 nodes.
        if (root < 0 || nodes_.size() > LargestRule || (at_ < text_.size() && text_[at_] != ';'))
            return -1;
        return root;
    }

private:
    // Deeper than this, a hostile header would take the stack; no language's rule comes close.
    static constexpr int DeepestNesting = 64;
    // DeepestNesting alone does not bound the tree: "n+n+n" is read in a loop at one depth, yet
    // each "+" puts the tree so far under its left operand, where Evaluate recurses.
    static constexpr std::size_t LargestRule = 1000;

    void SkipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0)
            ++at_;
    }
    // Takes the operator if it comes next; "<" is not taken where "<=" stands.
    bool Take(std::string_view op) {
        SkipBlanks();
        // at_ never passes the text's size, so substr cannot throw; near the end it gives a
        // shorter piece, which simply compares unequal.
        if (text_.substr(at_, op.size()) != op)
            return false;
        const std::size_t after = at_ + op.size();
        if ((op == "<" || op == ">" || op == "!") && after < text_.size() && text_[after] == '=')
            return false;
        at_ = after;
        return true;
    }
    // Appends an operator and returns its index, or -1 when an operand it needs failed to parse.
    // Callers can therefore pass a nested call's result in unchecked.
    int Add(Node::Kind kind, int a, int b = -1, int c = -1) {
        if (a < 0 || (b < 0 && kind != Node::Not) || (kind == Node::Choose && c < 0))
            return -1;
        Node node;
        node.What = kind;
        node.Operands[0] = a;
        node.Operands[1] = b;
        node.Operands[2] = c;
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    int Conditional() {
        // Parentheses, the branches of "?:" and "!" share this count. The early returns leave it
        // raised, which does no harm because a -1 ends the whole parse.
        if (++depth_ > DeepestNesting)
            return -1;
        int condition = Or();
        if (condition >= 0 && Take("?")) {
            const int then = Conditional();
            if (then < 0 || !Take(":"))
                return -1;
            // The last branch is a Conditional too, so choices chain to the right: "n==1 ? 0 :
            // n==2 ? 1 : 2" puts the second choice under the first one's else.
            condition = Add(Node::Choose, condition, then, Conditional());
        }
        --depth_;
        return condition;
    }
    int Or() {
        int left = And();
        while (left >= 0 && Take("||"))
            left = Add(Node::Or, left, And());
        return left;
    }
    int And() {
        int left = Equality();
        while (left >= 0 && Take("&&"))
            left = Add(Node::And, left, Equality());
        return left;
    }
    int Equality() {
        int left = Relation();
        while (left >= 0) {
            if (Take("=="))
                left = Add(Node::Equal, left, Relation());
            else if (Take("!="))
                left = Add(Node::NotEqual, left, Relation());
            else
                break;
        }
        return left;
    }
    int Relation() {
        int left = Sum();
        while (left >= 0) {
            if (Take("<="))
                left = Add(Node::LessOrEqual, left, Sum());
            else if (Take(">="))
                left = Add(Node::GreaterOrEqual, left, Sum());
            else if (Take("<"))
                left = Add(Node::Less, left, Sum());
            else if (Take(">"))
                left = Add(Node::Greater, left, Sum());
            else
                break;
        }
        return left;
    }
    int Sum() {
        int left = Product();
        // Looping with the tree so far as the left operand groups from the left: 7 - 2 - 1 becomes
        // (7 - 2) - 1 = 4, where recursion on the right would give 6.
        while (left >= 0) {
            if (Take("+"))
                left = Add(Node::Add, left, Product());
            else if (Take("-"))
                left = Add(Node::Subtract, left, Product());
            else
                break;
        }
        return left;
    }
    int Product() {
        int left = Unary();
        while (left >= 0) {
            if (Take("*"))
                left = Add(Node::Multiply, left, Unary());
            else if (Take("/"))
                left = Add(Node::Divide, left, Unary());
            else if (Take("%"))
                left = Add(Node::Remainder, left, Unary());
            else
                break;
        }
        return left;
    }
    int Unary() {
        if (Take("!")) {
            if (++depth_ > DeepestNesting)
                return -1;
            // Unary calls itself, so "!!n" nests two Not nodes and binds tighter than any binary
            // operator: "!n == 0" is "(!n) == 0".
            const int operand = Add(Node::Not, Unary());
            --depth_;
            return operand;
        }
        return Primary();
    }
    int Primary() {
        SkipBlanks();
        if (at_ >= text_.size())
            return -1;
        if (text_[at_] == 'n') {
            ++at_;
            // A default Node is a Count, which stands for n.
            nodes_.push_back(Node{});
            return static_cast<int>(nodes_.size()) - 1;
        }
        if (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
            Node node;
            node.What = Node::Number;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
                const unsigned long digit = static_cast<unsigned long>(text_[at_] - '0');
                // Tests before multiplying, since unsigned arithmetic would wrap unnoticed. With a
                // 32-bit unsigned long, 429496729 may still take a 5 (4294967295) but not a 6.
                if (node.Value > (static_cast<unsigned long>(-1) - digit) / 10)
                    return -1; // past an unsigned long
                node.Value = node.Value * 10 + digit;
                ++at_;
            }
            nodes_.push_back(node);
            return static_cast<int>(nodes_.size()) - 1;
        }
        if (Take("(")) {
            // Parentheses leave no node of their own; the inner expression's root stands for them.
            const int inner = Conditional();
            return inner >= 0 && Take(")") ? inner : -1;
        }
        return -1;
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

// Builds the tree by hand, operands first, with forms_ left at its default of 2: a count of 1
// gives form 0, while 0 and 5 give form 1.
PluralRule::PluralRule() {
    // n != 1
    nodes_.push_back(Node{});
    Node one;
    one.What = Node::Number;
    one.Value = 1;
    nodes_.push_back(one);
    Node differs;
    differs.What = Node::NotEqual;
    differs.Operands[0] = 0;
    differs.Operands[1] = 1;
    nodes_.push_back(differs);
    root_ = 2;
}

std::optional<PluralRule> PluralRule::Read(std::string_view forms) {
    // "nplurals=N; plural=EXPRESSION;", the two in either order.
    const auto valueOf = [forms](std::string_view key) -> std::optional<std::string_view> {
        // In "nplurals=3; plural=..." the key "plural" is met first at index 1, after an "n", and
        // passed over; the search goes on and finds it at 12.
        for (std::size_t at = forms.find(key); at != std::string_view::npos; at = forms.find(key, at + 1)) {
            // "plural=" also stands inside "nplurals=": only a key at a word's start counts.
            if (at > 0 && std::isalpha(static_cast<unsigned char>(forms[at - 1])) != 0)
                continue;
            std::size_t value = at + key.size();
            while (value < forms.size() && std::isspace(static_cast<unsigned char>(forms[value])) != 0)
                ++value;
            // The value runs on to the end of the text, past its own ";". The digit loop and the
            // parser each stop by themselves.
            if (value < forms.size() && forms[value] == '=')
                return forms.substr(value + 1);
            return std::nullopt;
        }
        return std::nullopt;
    };
    const auto count = valueOf("nplurals");
    const auto expression = valueOf("plural");
    if (!count || !expression)
        return std::nullopt;

    PluralRule rule;
    std::size_t at = 0;
    while (at < count->size() && std::isspace(static_cast<unsigned char>((*count)[at])) != 0)
        ++at;
    int formCount = 0;
    const std::size_t digits = at;
    while (at < count->size() && std::isdigit(static_cast<unsigned char>((*count)[at])) != 0) {
        formCount = formCount * 10 + ((*count)[at] - '0');
        // Checked at each digit, so a long run of digits is refused before the int can overflow:
        // 17 is refused at its 7.
        if (formCount > MostForms)
            return std::nullopt;
        ++at;
    }
    if (at == digits || formCount < 1)
        return std::nullopt;
    rule.forms_ = formCount;
    // Drops the default rule's three nodes, so that LargestRule counts only the nodes of this
    // expression.
    rule.nodes_.clear();
    rule.root_ = Parser(*expression, rule.nodes_).Whole();
    if (rule.root_ < 0)
        return std::nullopt;
    return rule;
}

std::optional<PluralRule> PluralRule::OfHeader(std::string_view header) {
    constexpr std::string_view Key = "Plural-Forms:";
    for (std::size_t line = 0; line < header.size();) {
        std::size_t end = header.find('\n', line);
        if (end == std::string_view::npos)
            end = header.size();
        const std::string_view text = header.substr(line, end - line);
        // The first line that starts with the key decides. If Read refuses its value, the result
        // is nothing rather than English's rule, which is kept for a header without such a line.
        if (text.substr(0, Key.size()) == Key)
            return Read(text.substr(Key.size()));
        line = end + 1;
    }
    return PluralRule();
}

int PluralRule::FormOf(unsigned long count) const {
    const auto form = Evaluate(root_, count);
    // Compared while still unsigned long, before narrowing to int: "n-2" for a count of 1 wraps to
    // a huge value and gives form 0.
    if (!form || *form >= static_cast<unsigned long>(forms_))
        return 0;
    return static_cast<int>(*form);
}

// Computes the node at an index by recursing into its operands; an empty result means a division
// by zero and travels up to FormOf. The index must be valid, which holds for the trees built here
// because Add refuses negative operands.
std::optional<unsigned long> PluralRule::Evaluate(int index, unsigned long count) const {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    const auto operand = [&](int which) { return Evaluate(node.Operands[which], count); };
    switch (node.What) {
    case Node::Count:
        return count;
    case Node::Number:
        return node.Value;
    case Node::Not: {
        const auto value = operand(0);
        return value ? std::optional<unsigned long>(*value == 0) : std::nullopt;
    }
    case Node::And: {
        const auto left = operand(0);
        // The right side is left alone once the left is 0, as in C, so "n != 0 && 10 % n == 0"
        // gives 0 for a count of 0 instead of failing on the remainder.
        if (!left || *left == 0)
            return left ? std::optional<unsigned long>(0) : std::nullopt;
        const auto right = operand(1);
        return right ? std::optional<unsigned long>(*right != 0) : std::nullopt;
    }
    case Node::Or: {
        const auto left = operand(0);
        if (!left || *left != 0)
            return left ? std::optional<unsigned long>(1) : std::nullopt;
        const auto right = operand(1);
        return right ? std::optional<unsigned long>(*right != 0) : std::nullopt;
    }
    case Node::Choose: {
        const auto condition = operand(0);
        if (!condition)
            return std::nullopt;
        // Only the chosen branch is evaluated, so a division by zero in the other one does not
        // matter.
        return operand(*condition != 0 ? 1 : 2);
    }
    default:
        break;
    }
    // The remaining kinds are binary operators that need both values. Comparisons give 1 or 0, so
    // a bare "n != 1" can serve as a form number.
    const auto left = operand(0);
    const auto right = operand(1);
    if (!left || !right)
        return std::nullopt;
    const unsigned long a = *left;
    const unsigned long b = *right;
    switch (node.What) {
    case Node::Multiply:
        return a * b;
    case Node::Divide:
        return b == 0 ? std::nullopt : std::optional<unsigned long>(a / b);
    case Node::Remainder:
        return b == 0 ? std::nullopt : std::optional<unsigned long>(a % b);
    case Node::Add:
        return a + b;
    case Node::Subtract:
        return a - b;
    case Node::Less:
        return a < b;
    case Node::Greater:
        return a > b;
    case Node::LessOrEqual:
        return a <= b;
    case Node::GreaterOrEqual:
        return a >= b;
    case Node::Equal:
        return a == b;
    case Node::NotEqual:
        return a != b;
    default:
        return std::nullopt;
    }
}
