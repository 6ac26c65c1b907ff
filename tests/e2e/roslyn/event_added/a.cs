using System;

public class Door {
    public event Action<string> Opened;

    public void Open(string who) {
        Console.WriteLine("the door opens");
        Opened?.Invoke(who);
    }
}

public class Program {
    static void Greet(string who) {
        Console.WriteLine("welcome, " + who);
    }

    public static void Main() {
        Door door = new Door();
        door.Opened += Greet;
        door.Open("knight");
    }
}
