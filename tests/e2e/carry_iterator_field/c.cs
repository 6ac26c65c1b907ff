using System;
using System.Collections;

public class Board {
    public IEnumerator Columns() {
        yield return "left";
        yield return "middle";
        yield return "right";
    }

    public IEnumerator Cells() {
        for (int i = 0; i < 3; i++) yield return i;
    }

    public IEnumerator Rows() {
        yield return "top";
        yield return "bottom";
    }

    public int Count(IEnumerator items) {
        int n = 0;
        while (items.MoveNext()) n++;
        return n;
    }
}

public class Program {
    public static void Main() {
        Board board = new Board();
        Console.WriteLine("columns: " + board.Count(board.Columns()));
        Console.WriteLine("cells: " + board.Count(board.Cells()));
        Console.WriteLine("rows: " + board.Count(board.Rows()));
    }
}
