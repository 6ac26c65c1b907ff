// The mod lets DiceParser.Parse accept "x" for "*" (one comparison); the next
// release changed the int.Parse calls elsewhere in that long method. With
// --merge-bodies the grafted game reads "3x2d6+1"; without it the method is
// a collision and the release's parser rejects it.
using System;
using System.Globalization;

public class DiceParser {
    static int Number(string digits) {
        int number = int.Parse(digits, CultureInfo.InvariantCulture);
        if (number < 0) throw new FormatException("negative number " + digits);
        return number;
    }

    // "[count*]NdM[+K]": the highest throw, for a game that shows the range.
    public static int Parse(string text) {
        int multiplier = 1;
        int star = -1;
        for (int i = 0; i < text.Length; i++) {
            if (text[i] == '*') {
                star = i;
                break;
            }
        }
        if (star >= 0) {
            multiplier = Number(text.Substring(0, star));
            text = text.Substring(star + 1);
        }
        int d = text.IndexOf('d');
        if (d < 0) throw new FormatException("no dice in " + text);
        int count = Number(text.Substring(0, d));
        int plus = text.IndexOf('+');
        int sides;
        int bonus = 0;
        if (plus >= 0) {
            sides = Number(text.Substring(d + 1, plus - d - 1));
            bonus = Number(text.Substring(plus + 1));
        } else {
            sides = Number(text.Substring(d + 1));
        }
        if (count <= 0 || sides <= 0) throw new FormatException("empty dice in " + text);
        return multiplier * (count * sides + bonus);
    }
}

public class Program {
    static void Show(string dice) {
        try {
            Console.WriteLine(dice + " up to " + DiceParser.Parse(dice));
        } catch (FormatException) {
            Console.WriteLine(dice + " is not a throw");
        }
    }

    public static void Main() {
        Show("2d6");
        Show("2d6+-1");
        Show("3*2d6+1");
        Show("3x2d6+1");
        Show("d4");
    }
}
