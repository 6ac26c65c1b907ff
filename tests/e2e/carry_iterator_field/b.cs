using System;
using System.Collections;

public class Board {
    // The mod counts how often the board is counted.
    static int counted;

    public IEnumerator Cells() {
        for (int i = 0; i < 3; i++) yield return i;
    }

    public IEnumerator Rows() {
        yield return "top";
        yield return "bottom";
    }

    public int Count(IEnumerator items) {
        counted++;
        int n = 0;
        while (items.MoveNext()) n++;
        Console.WriteLine("(counted " + counted + " times)");
        return n;
    }
}

public class Program {
    public static void Main() {
        Board board = new Board();
        Console.WriteLine("cells: " + board.Count(board.Cells()));
        Console.WriteLine("rows: " + board.Count(board.Rows()));
    }
}
